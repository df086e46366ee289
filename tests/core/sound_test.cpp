/*
 * Checks, from what the test device records, which strikes are played and when music is started.
 */
#include "core/sound.h"

#include <gtest/gtest.h>

#include "support/test_device.h"

namespace {

TEST(Sound, PlaysOnlyTheFourteenStrikesAndSkipsTheSilenceOfTheFirst) {
    TestDevice device;
    // 0 and 15 lie just outside the range and must leave no record.
    for (const int n : {0, 1, 14, 15}) sound::kirka(n);
    EXPECT_EQ(device.effects, (std::vector<TestDevice::Effect>{{"strike_01", 0.2, 150}, {"strike_14", 0.2, 0}}));
}

TEST(Sound, MusicStartsOnceEvenWhenSilentAndThenOnlyChangesVolume) {
    TestDevice device;
    Main::trans_mus = 0;
    // Even at volume 0 this counts as the start.
    Main::set_music();
    EXPECT_EQ(device.music_starts, 1);

    Main::trans_mus = 0.5;
    Main::set_music();
    EXPECT_EQ(device.music_starts, 1);
    EXPECT_EQ(device.music_volume, 0.5);
}

}  // namespace
