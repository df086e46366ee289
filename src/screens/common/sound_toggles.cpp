/*
 * Turns the player's two switches into volumes and slashes, and lets a tap flip them. The switches
 * are `sound::on` and `sound::mus_on`; a click flips one and applies it at once, while `impose`
 * applies both again without changing them.
 */
#include "screens/common/sound_toggles.h"

#include "core/sound.h"

namespace {

constexpr Point kMusicPlace{505, 0};
constexpr Point kSoundPlace{550, 0};

}  // namespace

void SoundToggles::InitScreen() {
    if (Main::music_on_play == 1) {
        add_button({.look = {"music_button"}, .at = kMusicPlace, .on_click = [this] { click_button_mus(); }});
        mus_off = &add_image("off_button", kMusicPlace);
    }
    add_button({.look = {"sounds_button"}, .at = kSoundPlace, .on_click = [this] { click_button_sound(); }});
    sound_off = &add_image("off_button", kSoundPlace);
    impose();
}

void SoundToggles::impose() {
    impose_sound();
    // `mus_off` stays null when `Main::music_on_play` was not 1 at building time, and
    // `impose_music` uses it unchecked.
    if (mus_off != nullptr) impose_music(sound::kVolume);
}

void SoundToggles::click_button_sound() {
    sound::on = sound::on == 0 ? 1 : 0;
    impose_sound();
}

void SoundToggles::click_button_mus() {
    sound::mus_on = sound::mus_on == 0 ? 1 : 0;
    // Holds until the next `impose`, which sets `sound::kVolume` instead.
    impose_music(sound::kReturningMusicVolume);
}

void SoundToggles::impose_sound() {
    sound::trans = sound::on == 0 ? 0 : sound::kVolume;
    sound_off->set_visible(sound::on == 0);
}

void SoundToggles::impose_music(double volume_when_on) {
    Main::trans_mus = sound::mus_on == 0 ? 0 : volume_when_on;
    mus_off->set_visible(sound::mus_on == 0);
    Main::set_music();
}
