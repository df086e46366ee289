/*
 * Drives the whole application on a test device, frame by frame, and checks what goes on around
 * the game itself: autosaving, going to the background and back, counting frames and redrawing.
 * The stage's activation signals are emitted by hand, and the results are read from the device's
 * records and the game's globals.
 */
#include "app/application.h"
#include "model/workers/l_scr_2.h"
#include "runtime/files/background.h"
#include "screens/common/scene.h"
#include "support/playing.h"
#include "widgets/uni_core_text.h"

namespace {

using main_param::Sibling;

class Shell : public Playing {
protected:
    /// Whether a save was written since this was last asked.
    bool saved() {
        // Saves are written in the background, so without this wait a save still on its way would
        // be missed. Removing the file both answers the question and resets it for the next call.
        runtime::files::wait_for_writes();
        return std::filesystem::remove(device.documents_folder() / main_param::file_save_air);
    }
};

TEST_F(Shell, AutosavesOnEvery151stActiveFrameButNotBeforeTheFirstAction) {
    start();
    frames(150);
    EXPECT_FALSE(saved());

    tap(label(Text::Play));
    // Frames spent in the background do not count: 100 before and 49 after leave the game unsaved
    // despite the 500 between, and one more saves it.
    frames(100);
    stage().on_deactivate.emit();
    frames(500);
    stage().on_activate.emit();
    frames(49);
    EXPECT_FALSE(saved());
    frames(1);
    EXPECT_TRUE(saved());
}

TEST_F(Shell, BackgroundStillsTheWorkersAndTheMusicAndEndsTheSessionForGood) {
    play([] { games::give_workers(1); });
    EXPECT_TRUE(device.session_open);
    const double last_timer = L_scr_2::peoples_array[0].last_timer;

    stage().on_deactivate.emit();
    wait(20);
    EXPECT_EQ(L_scr_2::peoples_array[0].last_timer, last_timer);
    EXPECT_EQ(device.music_volume, 0);

    stage().on_activate.emit();
    // The volume is 0.5 at the moment of return and settles at 0.2 with the next frame.
    EXPECT_EQ(device.music_volume, 0.5);
    frames(1);
    EXPECT_EQ(device.music_volume, 0.2);
    EXPECT_GT(L_scr_2::peoples_array[0].last_timer, last_timer);
    EXPECT_FALSE(device.session_open);
    // The music was silenced and raised again without a second start.
    EXPECT_EQ(device.music_starts, 1);
}

TEST_F(Shell, AnyReleaseBringsTheGameBack) {
    play();
    stage().on_deactivate.emit();
    tap(Point{-60, 20});
    EXPECT_EQ(Main::deact, 0);
}

TEST_F(Shell, ReturningCanFindTheSiblingGameButNeverLosesIt) {
    play();
    EXPECT_EQ(main_param::xorv_install, Sibling::NotInstalled);
    device.installed_apps = {"viz.uze.dodarerarav"};
    go_away(1);
    EXPECT_EQ(main_param::xorv_install, Sibling::Installed);
    device.installed_apps.clear();
    // With the other app gone again, the earlier finding must stand.
    go_away(1);
    EXPECT_EQ(main_param::xorv_install, Sibling::Installed);
}

TEST_F(Shell, CountsFramesUpToAMillionAndMeasuresTheirRate) {
    start();
    EXPECT_EQ(Main::fps_text->text.text(), "0");
    Main::tick_ef = 999'999;
    frames(2);
    EXPECT_EQ(Main::tick_ef, 0);
    wait(1);
    EXPECT_EQ(Main::fps_text->text.text(), "60");
}

TEST_F(Shell, RestingMineDrawsNothing) {
    play();
    wait(1);
    // This call takes up the changes made so far, so that the loop sees just what a resting frame
    // adds.
    stage().update_drawing();
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        ASSERT_FALSE(stage().update_drawing()) << "frame " << frame;
    }
}

TEST(Orientation, IsLandscapeEitherWayRound) {
    using enum runtime::Orientation;
    EXPECT_TRUE(Main::onStageOrientationChange(LandscapeLeft) && Main::onStageOrientationChange(LandscapeRight));
    EXPECT_FALSE(Main::onStageOrientationChange(Portrait) || Main::onStageOrientationChange(PortraitUpsideDown));
}

}  // namespace
