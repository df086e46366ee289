/*
 * Covers the panels that lie over the game: help, news, essences, advert notices, the wait
 * countdown, splash, loading and consent. The tests check when a panel appears, which taps close
 * it and what it keeps from the screen beneath. Where something must be remembered, one_run is
 * called several times on the same device, and a run waits for the autosave before it ends so that
 * the next one can read the result.
 */
#include "app/application.h"
#include "model/altars/l_planet.h"
#include "model/model.h"
#include "screens/common/scene.h"
#include "screens/dialogs/help_scr_1.h"
#include "screens/dialogs/splash_screen.h"
#include "screens/dialogs/start_screen.h"
#include "screens/game_main.h"
#include "support/lent.h"
#include "support/playing.h"

namespace {

using testing::ElementsAre;
using Dialogs = Playing;

// A point on the veil, outside the panels. It closes the news and essence dialogs, but not the
// help panel or the advert notices.
constexpr Point kBesideEveryPanel{320, 472};

TEST_F(Dialogs, HowToPlayOpensOnTheFirstRunOnlyAndOnlyItsCrossClosesIt) {
    one_run([&] {
        start();
        tap(label(Text::Play));
        wait(0.5);
        tap(kBesideEveryPanel);
        EXPECT_TRUE(sees(Text::HelpSell));
        EXPECT_FALSE(sees(Text::WhatsNewTitle));
        EXPECT_EQ(device.count_events("show_help"), 1);

        tap(picture("buy_new_kirka_cross"));
        // Long enough for the save to record that the help was shown; the second run depends on
        // it.
        wait(kAutosaveSeconds);
        EXPECT_FALSE(sees(Text::HowToPlay));
        EXPECT_EQ(count_pictures("down_button_5"), 1) << "the veil is gone";
    });
    one_run([&] {
        start();
        tap(label(Text::Play));
        wait(0.5);
        EXPECT_FALSE(sees(Text::HowToPlay));
    });
}

TEST_F(Dialogs, TheHelpButtonReopensAShrinkingPanelAtItsTrueSize) {
    play();
    tap(picture("help_q_2"));
    wait(0.6);
    tap(picture("buy_new_kirka_cross"));
    // The panel is still shrinking at this moment. Reopening it must end at full size, so a panel
    // that kept its half-shrunk scale would give the cross smaller bounds than the 45 by 45
    // expected below.
    wait(0.3);
    const Point uncovered_corner_of_the_button{625, 65};
    tap(uncovered_corner_of_the_button);
    wait(0.6);
    EXPECT_EQ(picture("buy_new_kirka_cross").stage_bounds(), (Rect{80 + 580, 10, 45, 45}));
    EXPECT_EQ(device.count_events("show_help"), 2);
}

TEST_F(Dialogs, AnOldSaveSeesWhatsNewOnceAboveHowToPlay) {
    one_run([&] {
        play();
        // Forges the save of an older version, with the help marked as still to be shown, so that
        // both panels are due in the next run.
        main_param::version = 112;
        model::show_help_first = 1;
        wait(kAutosaveSeconds);
    });
    one_run([&] {
        start();
        tap(label(Text::Play));
        // Gives the panels time to open and also lets the save note that the news was seen, which
        // the third run relies on.
        wait(kAutosaveSeconds);
        EXPECT_THAT(texts(), ElementsAre(text(Text::WhatsNewTitle), text(Text::WhatsNewList), kOk));
        tap(kBesideEveryPanel);
        EXPECT_FALSE(sees(Text::WhatsNewTitle));
        EXPECT_TRUE(sees(Text::HowToPlay));
    });
    one_run([&] {
        play();
        EXPECT_FALSE(sees(Text::WhatsNewTitle));
    });
}

TEST_F(Dialogs, TheEssenceDialogClosesByOkAndByItsVeil) {
    play([] { L_planet::meteor = 5; });
    for (const bool by_ok : {true, false}) {
        tap(picture("card_meteorit"));
        EXPECT_TRUE(sees(Text::AboutEssences));
        tap(by_ok ? centre_of(label(kOk)) : kBesideEveryPanel);
        EXPECT_FALSE(sees(Text::AboutEssences));
    }
}

TEST_F(Dialogs, AnAdvertNoticePausesTheGameUntilItsOk) {
    play();
    // The first two notices are raised by setting a flag, the last two by calling the handler of
    // the advert's outcome. Any of them must pause the game until OK is tapped.
    const std::vector<std::pair<Action, Text>> notices{
        {[] { main_param::no_ad = 1; }, Text::AdvertNotAvailable},
        {[] { main_param::no_ad_unav = 1; }, Text::NoAdvertNow},
        {Main::onRewardDeclined, Text::AdvertNotFinished},
        {Main::onRewardUnavailable, Text::AdvertFailedToLoad},
    };
    for (const auto& [raise, message] : notices) {
        raise();
        frames(1);
        tap(kBesideEveryPanel);
        EXPECT_THAT(texts(), ElementsAre(text(message), kOk));
        EXPECT_EQ(main_param::pause_now, 1);
        tap(label(kOk));
        EXPECT_FALSE(sees(message));
        EXPECT_EQ(main_param::pause_now, 0);
    }
}

TEST_F(Dialogs, TheWaitNoticeCountsDownAndClosesItself) {
    play();
    // The wait lasts four minutes, 240,000 ms. With 234,500 ms gone, 5.5 seconds remain, shown as
    // 0:5 because the fraction is dropped and seconds are not padded.
    Main::last_time_4_minuts = Main::now_date_time - 234'500;
    main_param::wait_plz = 1;
    frames(1);
    EXPECT_THAT(texts(), ElementsAre(text(Text::WaitPlease), "0:5", kOk));
    // Just past the 5.5 seconds that were left.
    wait(5.6);
    EXPECT_FALSE(sees(Text::WaitPlease));
    EXPECT_EQ(main_param::wait_plz, 0);
}

TEST_F(Dialogs, TheSplashKeepsTapsFromTheGameUntilItHasFaded) {
    start();
    // Located before the splash is added, while the button can still be found on the menu.
    const Point play_button = centre_of(label(Text::Play));
    const Lent splash(Main::splash_scr, &Main::game->add<splash_screen>({}));
    wait(2.9);
    EXPECT_EQ(Main::splash_scr->alpha(), 1);
    wait(1);
    // Sent 3.9 seconds in, when the splash is fading but still there. If the tap got through, the
    // menu would be left and Play would no longer be seen at the end.
    tap(play_button);
    wait(1.1);
    EXPECT_FALSE(Main::splash_scr->visible());
    EXPECT_TRUE(sees(Text::Play));
}

TEST_F(Dialogs, TheLoadingScreenCoversTheGameUntilItIsToldToGo) {
    start();
    const Lent loading(Main::start_scr, &Main::game->add<start_screen>({}));
    // The loading screen has no time limit of its own within these 6 seconds; it goes when
    // hide_logo_int is set.
    wait(6);
    EXPECT_THAT(texts(), ElementsAre(text(Text::Loading)));
    Main::game->hide_logo_int = 1;
    frames(1);
    EXPECT_TRUE(sees(Text::Play));
}

TEST_F(Dialogs, TheLinksAndTheConsentReachTheDevice) {
    start();
    Main::game->show_gdrp();
    tap(label("TERMS OF SERVICE"));
    tap(label("PRIVACY POLICY"));
    // Opening either document must not count as an answer, so the consent screen stays and nothing
    // has been sent yet.
    EXPECT_FALSE(sees(Text::Play));
    EXPECT_THAT(device.consents, ElementsAre());

    tap(label("ACCEPT"));
    EXPECT_THAT(device.consents, ElementsAre(true));
    EXPECT_TRUE(sees(Text::Play));

    help_scr_1::click_write();
    EXPECT_THAT(device.urls, ElementsAre(settings::kTermsUrl, settings::kPrivacyUrl,
                                         testing::StartsWith(std::string("mailto:") + settings::kSupportAddress)));
    EXPECT_EQ(device.count_events("mail"), 1);
}

}  // namespace
