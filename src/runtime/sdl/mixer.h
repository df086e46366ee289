#pragma once

#include <map>
#include <string>

#include <SDL_mixer.h>

#include "runtime/device.h"
#include "runtime/sdl/handles.h"

namespace runtime::sdl {

/// Plays the embedded MP3 clips with SDL2_mixer. Where there is no audio device it is silent.
class Mixer final : public Audio {
public:
    Mixer();
    ~Mixer() override;

    void play_effect(std::string_view clip, double volume, int start_ms) override;
    void loop_music(std::string_view clip, double volume) override;
    void set_music_volume(double volume) override;

    /// Gives the audio device up, and with it the thread that feeds it, until resume().
    void suspend();
    void resume();

private:
    using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;

    struct Effect {
        Chunk whole;
        /// By start offset in milliseconds; these share the samples of `whole`.
        std::map<int, Chunk> tails;
    };

    Mix_Chunk* chunk_of(std::string_view clip, int start_ms);
    void start_music();
    void apply_music_volume() const;

    bool open_ = false;
    std::map<std::string, Effect, std::less<>> effects_;
    std::string music_clip_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    int music_volume_ = 0;
    double music_position_ = 0;
};

}  // namespace runtime::sdl
