/*
 * Plays effects and one looping piece of music on an audio device that can be given up and taken
 * back. suspend() notes the music's position and frees what was loaded; resume() opens the device
 * and starts the music from there, while effects are loaded again when next played. With the
 * device closed an effect is dropped, but the music's clip and volume are remembered.
 */
#include "runtime/sdl/mixer.h"

#include <algorithm>
#include <cmath>

namespace runtime::sdl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBytesPerFrame = kStereo * sizeof(Sint16);
constexpr int kFramesPerBuffer = 2048;
constexpr int kOverlappingEffects = 32;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;

int mixer_volume(double volume) {
    return to_int(round_half_up(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

SDL_RWops* clip_stream(std::string_view clip) {
    return stream_of(embedded_file("sounds/" + std::string(clip) + ".mp3"));
}

}  // namespace

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) resume();
}

Mixer::~Mixer() {
    suspend();
    Mix_Quit();
}

void Mixer::resume() {
    if (open_ || SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
    // The last argument allows no change of format, so that clips are loaded in just this one and
    // the byte count in chunk_of() holds.
    open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kFramesPerBuffer, nullptr, 0) == 0;
    if (!open_) return;
    Mix_AllocateChannels(kOverlappingEffects);
    start_music();
}

void Mixer::suspend() {
    if (!std::exchange(open_, false)) return;
    // The position has to be read while the music is still loaded.
    if (music_) music_position_ = Mix_GetMusicPosition(music_.get());
    Mix_HaltChannel(kAnyChannel);
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
}

void Mixer::play_effect(std::string_view clip, double volume, int start_ms) {
    if (!open_ || mixer_volume(volume) == 0) return;
    Mix_Chunk* chunk = chunk_of(clip, start_ms);
    if (chunk == nullptr) return;
    Mix_VolumeChunk(chunk, mixer_volume(volume));
    Mix_PlayChannel(kAnyChannel, chunk, 0);
}

Mix_Chunk* Mixer::chunk_of(std::string_view clip, int start_ms) {
    auto known = effects_.find(clip);
    // A clip that fails to load is entered too, with an empty `whole`, and is not tried again
    // until suspend() clears the map.
    if (known == effects_.end())
        known = effects_.emplace(clip, Effect{Chunk(Mix_LoadWAV_RW(clip_stream(clip), 1))}).first;
    Effect& effect = known->second;
    if (!effect.whole) return nullptr;

    Chunk& tail = effect.tails[start_ms];
    if (!tail) {
        // 500 ms are 500 * 44100 / 1000 = 22050 frames of 4 bytes, so 88200 bytes are skipped, but
        // never more than the clip has.
        const Uint32 skipped = std::min<Uint32>(effect.whole->alen, start_ms * kSampleRate / 1000 * kBytesPerFrame);
        tail.reset(Mix_QuickLoad_RAW(effect.whole->abuf + skipped, effect.whole->alen - skipped));
    }
    return tail.get();
}

void Mixer::loop_music(std::string_view clip, double volume) {
    music_clip_ = clip;
    music_volume_ = mixer_volume(volume);
    music_position_ = 0;
    start_music();
}

void Mixer::start_music() {
    if (!open_ || music_clip_.empty()) return;
    music_.reset(Mix_LoadMUS_RW(clip_stream(music_clip_), 1));
    if (!music_) return;
    // Set before it starts, the volume holds from the first sample.
    apply_music_volume();
    // The fade lasts 0 ms; this call is used because it takes a start position. SDL reports an
    // unknown position as -1, which becomes the beginning.
    Mix_FadeInMusicPos(music_.get(), kForever, 0, std::max(music_position_, 0.0));
}

void Mixer::set_music_volume(double volume) {
    if (music_volume_ == mixer_volume(volume)) return;
    music_volume_ = mixer_volume(volume);
    if (open_) apply_music_volume();
}

/// Muted music plays on unheard, so that it comes back where it would have been and not where it was muted.
void Mixer::apply_music_volume() const {
    Mix_VolumeMusic(music_volume_);
}

}  // namespace runtime::sdl
