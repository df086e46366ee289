/*
 * Checks the main menu and the restart panel reached from it: what they cover, where leaving them
 * leads, what a reset gives, and when a lost save is restored from its backup. Some tests use
 * start and stay on the menu, others use play to begin inside the game, because several behaviours
 * depend on whether Play has been tapped yet. The model is written directly where a test needs
 * particular earnings or crystals.
 */
#include <filesystem>

#include "core/sound.h"
#include "model/altars/l_planet.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_scr_2.h"
#include "runtime/files/background.h"
#include "screens/common/scene.h"
#include "support/playing.h"

namespace {

constexpr Point kBesideThePanel{320, 440};
// Enough frames for the restart panel to refresh its figures once.
constexpr int kFramesBetweenRefreshes = 11;

class Menu : public Playing {
protected:
    bool on_menu() { return sees(Text::Play); }
    bool on_restart_panel() { return sees(Text::ResetExplanation); }
    bool in_mine() { return count_pictures("kirka_70") == 1; }

    void leave_only_a_backup() {
        one_run([&] {
            play([] {
                games::give_workers(2);
                main_param::total_earned_many = 1e8;
            });
            wait(3);
            // Saving goes on in the background. A write that finished after the folder was removed
            // would bring the main save back, and the backup would not be needed.
            runtime::files::wait_for_writes();
        });
        std::filesystem::remove_all(device.data_folder());
    }
};

TEST_F(Menu, CoversTheGameUntilPlayAndComesBackFromTheTopBar) {
    start([] { games::give_workers(1); });
    // Both taps land where the game lies beneath the menu. No sound effect and no change of screen
    // means that neither reached it.
    tap({400, 200});
    tap({590, 130});
    EXPECT_TRUE(on_menu());
    EXPECT_TRUE(device.effects.empty());

    tap(label(Text::Play));
    EXPECT_TRUE(sees(Text::HowToPlay));
    tap(picture("buy_new_kirka_cross"));
    wait(0.6);
    EXPECT_TRUE(in_mine());
    tap(picture("go_menu_button"));
    EXPECT_TRUE(on_menu());
}

TEST_F(Menu, CancellingReturnsToWhereThePanelWasOpenedFrom) {
    // This game has three workers, which is what the final check expects to find untouched after
    // two cancellations.
    play(games::early);
    tap(picture("perl"));
    // Tapping the text on the panel must leave it open; the veil around it cancels.
    tap(label(Text::ResetExplanation));
    EXPECT_TRUE(on_restart_panel()) << "a tap on the panel must not reach the veil";
    tap(label(Text::Cancel));
    EXPECT_TRUE(in_mine());

    tap(picture("go_menu_button"));
    tap(label(Text::Prestige));
    EXPECT_FALSE(on_menu());
    tap(kBesideThePanel);
    EXPECT_TRUE(on_menu());
    EXPECT_FALSE(on_restart_panel());
    EXPECT_EQ(L_scr_2::open_people, 3);
    EXPECT_EQ(device.count_events("Prestige_reset"), 0);
}

TEST_F(Menu, ResetTradesTheRunForCrystalsAndOpensTheMine) {
    play([] {
        games::early();
        main_param::total_earned_many = 1e8;
    });
    // Leaves the Sell tab open under the menu, so landing in the mine is the reset's doing and not
    // simply a return to where the player was.
    open_tab(Tab::Sell);
    tap(picture("go_menu_button"));
    tap(label(Text::Prestige));
    tap(label(Text::Reset));

    EXPECT_TRUE(in_mine());
    EXPECT_EQ(count_pictures("card_res"), 0);
    EXPECT_EQ(L_prestige::crystals(), 8);
    EXPECT_EQ(L_scr_2::open_people, 0);
    EXPECT_EQ(device.count_events("Prestige_reset"), 1);
    tap(picture("go_menu_button"));
    EXPECT_TRUE(on_menu());
}

TEST_F(Menu, RestartPanelKeepsItsFiguresUpToDate) {
    play([] { L_prestige::now_count_prestige2 = 3; });
    tap(picture("perl"));
    EXPECT_EQ(count_pictures("perl"), 1) << "the panel's crystal shows from its first frame";
    EXPECT_FALSE(sees("3 (+0 new)")) << "its figures wait for the first refresh";
    frames(kFramesBetweenRefreshes);
    EXPECT_TRUE(sees("3 (+0 new)"));
    EXPECT_TRUE(sees("(+5% for each crystal)."));
    EXPECT_FALSE(sees(Text::NeedToEarnBeforeMoney) || sees(Text::IceBonus));

    // Earnings of 100 million are worth 8 crystals. Three are held already, which leaves 5 new
    // ones, and the next one comes at 121 million, 21 million away.
    main_param::total_earned_many = 1e8;
    frames(kFramesBetweenRefreshes);
    EXPECT_TRUE(sees("3 (+5 new)"));
    EXPECT_TRUE(sees("You need to earn 21M$ more to get: \r 1"));

    // With crystals in the tens of thousands the panel names a step of one percent instead of a
    // single crystal: 200 out of about 20,000. The Ice altar's 10% of the same count gives the
    // 2.00K bonus.
    main_param::total_earned_many = 4e14;
    L_planet::open_planet[static_cast<int>(Altar::Ice)] = 1;
    frames(kFramesBetweenRefreshes);
    EXPECT_TRUE(sees("You need to earn 8.04e+12$ more to get: \r +1% crystals (200)"));
    EXPECT_TRUE(sees("Bonus: +10% (+2.00K)"));
}

TEST_F(Menu, EnteringByResetStillGivesTheOfflineReportItsOk) {
    // The game is entered through Prestige and Reset, without tapping Play, and the offline report
    // must still respond to its OK.
    start([] { L_prestige::free_worker = 2; });
    tap(label(Text::Prestige));
    tap(label(Text::Reset));
    wait(3);
    go_away(3600);
    ASSERT_TRUE(sees(Text::OfflineReportTitle));
    tap(label(kOk));
    EXPECT_FALSE(sees(Text::OfflineReportTitle));
}

TEST_F(Menu, FirstPlayRestoresTheBackupAndReportsTheTimeAway) {
    leave_only_a_backup();
    // One hour in milliseconds passes between the two runs, so there is time away to report.
    device.clock += 3'600'000;
    one_run([&] {
        start();
        // Starting alone restores nothing; the two workers return when Play is tapped.
        EXPECT_EQ(L_scr_2::open_people, 0);
        tap(label(Text::Play));
        EXPECT_EQ(L_scr_2::open_people, 2);
        EXPECT_TRUE(sees(Text::OfflineReportTitle));
    });
}

TEST_F(Menu, PrestigeRestoresTheBackupTooAndNothingRestoresItTwice) {
    leave_only_a_backup();
    one_run([&] {
        start();
        tap(label(Text::Prestige));
        frames(kFramesBetweenRefreshes);
        // The 100 million earned in the backup gives these 8, which shows that opening the panel
        // has restored it.
        EXPECT_TRUE(sees("0 (+8 new)"));
        tap(label(Text::Cancel));
        // A marker that a second restore would overwrite with the backup's money.
        main_param::total_many = 777;
        tap(label(Text::Play));
        EXPECT_EQ(main_param::total_many, 777);
    });
}

TEST_F(Menu, TogglesAndTheFrameRateCornerOutlastTheMenu) {
    play();
    tap(picture("go_menu_button"));
    tap(picture("sounds_button"));
    // Left of the game's own area, hence the negative x. The tap toggles the frame rate text.
    tap({-60, 20});
    tap(label(Text::Play));
    EXPECT_EQ(sound::trans, 0);
    EXPECT_EQ(count_pictures("off_button"), 1);
    EXPECT_TRUE(Main::fps_text->text.visible());

    // Switched back on from within the game, then checked on the menu, so the setting is shared in
    // both directions.
    tap(picture("sounds_button"));
    tap(picture("go_menu_button"));
    tap({-60, 20});
    EXPECT_EQ(count_pictures("off_button"), 0);
    EXPECT_FALSE(Main::fps_text->text.visible());
}

}  // namespace
