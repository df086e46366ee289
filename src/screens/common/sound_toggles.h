#pragma once

#include "screens/common/screen.h"

/// The music and sound buttons, each struck through while it is off. The top bar and the title menu each have a pair,
/// laid out from the left edge of the 640-unit band.
class SoundToggles final : public Screen {
public:
    /// Sets both volumes and both slashes from the player's switches.
    void impose();

private:
    void InitScreen() override;
    void click_button_sound();
    void click_button_mus();
    void impose_sound();
    void impose_music(double volume_when_on);

    Uni_image* mus_off = nullptr;
    Uni_image* sound_off = nullptr;
};
