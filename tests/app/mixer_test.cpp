#include "runtime/sdl/mixer.h"

#include <cstdlib>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

/// On the dummy driver the mixer opens a device that plays into nothing, so what it plays can be asked.
class Speakers : public testing::Test {
protected:
    Speakers() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(Speakers, MusicSwitchedOffPlaysOnUnheardAndComesBackLouder) {
    runtime::sdl::Mixer mixer;
    mixer.loop_music("music", 0.4);
    ASSERT_EQ(Mix_PlayingMusic(), 1);

    mixer.set_music_volume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0) << "muted music plays on, so that it is not resumed where it was muted";
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    mixer.set_music_volume(0.5);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

}  // namespace
