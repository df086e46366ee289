/*
 * Checks what the screens share: the tab bar, the scene behind the pages, the veil over them and
 * the work done as frames pass. Tabs are told apart by a landmark picture among the things drawn,
 * and positions are converted from pixels to design units so that they hold on any screen size.
 * Several tests tap where one layer covers another and then make sure that the lower one did not
 * react.
 */
#include <array>
#include <limits>

#include "core/sound.h"
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/metals/show_res.h"
#include "model/metals/total_res.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "screens/common/pictures.h"
#include "support/playing.h"

using testing::ElementsAre;

namespace {

// Landmarks are looked up by a tab's enum value, so both lists have to follow the order of the
// enum.
constexpr std::array kTabs{Tab::Mine, Tab::Workers, Tab::Upgrades, Tab::Sell, Tab::Runes};
/// For each tab, a picture that only it shows.
constexpr std::array kLandmarks{"kirka_70", "scr2_bottom", "x10_button_active", "scr4_button_down_active", "icon1"};

class RootScene : public Playing {
protected:
    /// The tabs whose screens are drawn, covered or not.
    std::vector<Tab> open_tabs() {
        // Goes through all that is drawn, so two screens left open at once, or one drawn twice,
        // give two entries and fail a check for a single tab.
        std::vector<Tab> open;
        for (const runtime::DisplayObject* thing : drawn()) {
            for (const Tab tab : kTabs) {
                if (thing->name == kLandmarks.at(static_cast<int>(tab))) open.push_back(tab);
            }
        }
        return open;
    }

    // The pictures are numbered from 1 and the tabs from 0.
    Point icon_of(Tab tab) { return centre_of(picture(pictures::numbered("down_button_", static_cast<int>(tab) + 1))); }

    /// In design units from the left edge of the 640-unit band.
    double left_of(const runtime::DisplayObject& thing) { return (thing.stage_bounds().x - Main::x640) * Main::scale; }

    void expect_tab_bar(const char* button, const char* marker, double first_left, double step) {
        for (const Tab tab : kTabs) {
            const int index = static_cast<int>(tab);
            SCOPED_TRACE(index);
            open_tab(tab);
            EXPECT_NEAR(left_of(picture(button, index)), first_left + step * index, 1);
            EXPECT_NEAR(icon_of(tab).x, centre_of(picture(button, index)).x, 1);
            // Stops here if the marker is missing or doubled, since the next line needs exactly
            // one.
            ASSERT_EQ(count_pictures(marker), 1);
            EXPECT_EQ(left_of(picture(marker)), left_of(picture(button, index)));
        }
    }
};

TEST_F(RootScene, EachTabShowsOnlyItsOwnScreenAndTheFirstTwoTheMetalsAndEssences) {
    // A discovered metal, even with no stock, and some essences make both cards appear, so their
    // absence on the other tabs means that the tab hides them.
    play([] {
        games::give_metal(1, 0);
        L_planet::meteor = 5;
    });
    frames(6);
    for (const Tab from : kTabs) {
        for (const Tab to : kTabs) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(from) << " to " << static_cast<int>(to));
            open_tab(from);
            open_tab(to);
            EXPECT_THAT(open_tabs(), ElementsAre(to));
            const int beside = to == Tab::Mine || to == Tab::Workers ? 1 : 0;
            EXPECT_EQ(count_pictures("card_res"), beside);
            EXPECT_EQ(count_pictures("card_meteorit"), beside);
        }
    }
}

TEST_F(RootScene, TabsOpenOnTheirFirstPageAndTheHubIsRememberedAsVisited) {
    play();
    open_tab(Tab::Upgrades);
    tap(picture("vkl_2_b"));
    // Opening the tab that is already open must also lead back to its first page.
    open_tab(Tab::Upgrades);
    EXPECT_THAT(open_tabs(), ElementsAre(Tab::Upgrades));
    EXPECT_FALSE(sees(Text::HowToGetCrystals));
    EXPECT_EQ(L_essenc::open_es_scr, 0);

    open_tab(Tab::Runes);
    EXPECT_EQ(L_essenc::open_es_scr, 1);
    tap(picture("icon1"));
    EXPECT_FALSE(sees(Text::RunesHubTitle));
    open_tab(Tab::Runes);
    EXPECT_TRUE(sees(Text::RunesHubTitle));
    tap(picture(kCross.up));
    EXPECT_THAT(open_tabs(), ElementsAre(Tab::Mine));
}

TEST_F(RootScene, WideScreenSpreadsTheTabsOverTheWideBand) {
    device.screen = {1920, 1080};
    play();
    // The wide band of 800 units starts (800 - 640) / 2 = 80 units left of the 640-unit one, and
    // the first button stands 10 units inside it.
    expect_tab_bar("menu_button2_150", "menu_button_pressed2_150", -80 + 10, 158);
}

TEST_F(RootScene, NarrowScreenKeepsTheTabsWithinTheNarrowBand) {
    device.screen = {1024, 768};
    play();
    expect_tab_bar("menu_button2", "menu_button_pressed2", 5, 128);
}

TEST_F(RootScene, ScenesLieWithTheirMiddleOnTheWideBandAndGoOnPastBothSides) {
    // Both in design units, from the left edge of the 800-unit band.
    const auto expect_scene = [](const runtime::DisplayObject& scene) {
        SCOPED_TRACE(scene.name);
        const Rect bounds = scene.stage_bounds();
        // A scene 1152 units wide that starts at -176 has its middle at -176 + 576 = 400, half of
        // the 800-unit band.
        EXPECT_NEAR((bounds.x - Main::x800) * Main::scale, -176, 0.5);
        EXPECT_NEAR(bounds.width * Main::scale, 1152, 0.5);
    };
    device.screen = {2400, 1080};
    start();
    expect_scene(picture("preloader_fon"));
    play();
    ASSERT_EQ(drawn().front()->name, "Mine0");
    expect_scene(*drawn().front());
}

TEST_F(RootScene, TapThatATabLeavesUncoveredReturnsToTheMine) {
    struct Case {
        const char* where;
        Point at;
        bool returns;
    };
    play();
    for (const Tab tab : {Tab::Workers, Tab::Upgrades, Tab::Sell, Tab::Runes}) {
        for (const Case& one : {Case{"left of the page", {-40, 200}, true},
                                {"right of the page", {700, 200}, true},
                                {"between two tabs", {84, 430}, true},
                                {"above the catcher", {-40, 45}, false},
                                {"on the page's backdrop", {320, 48}, false},
                                {"on the backdrop's edge", {632, 100}, false},
                                {"on the metals column or the page", {20, 100}, false}}) {
            // Opened anew for each case, because a tap that returns to the mine leaves the tab.
            open_tab(tab);
            tap(one.at);
            EXPECT_THAT(open_tabs(), ElementsAre(one.returns ? Tab::Mine : tab))
                << one.where << " on tab " << static_cast<int>(tab);
        }
    }
    EXPECT_EQ(device.effects.size(), 0U) << "none of these taps may dig";
}

TEST_F(RootScene, MetalsRackKeepsTapsFromTheSceneBehindIt) {
    play();
    open_tab(Tab::Workers);
    tap({100, 333});
    EXPECT_THAT(open_tabs(), ElementsAre(Tab::Workers)) << "a tap on the rack's frame stays on the tab";
    open_tab(Tab::Mine);
    tap({190, 300});
    EXPECT_EQ(device.effects.size(), 0U) << "a tap on the rack's frame does not dig";
}

TEST_F(RootScene, VeilKeepsTapsFromTheBarsAndTheMineAndClosesOnlyTheShop) {
    play([] { games::give_workers(1); });
    // Points on the last tab, the menu button and the sound button, taken while nothing covers
    // them. A tap that got through would open a tab, leave for the menu or mute the sound.
    const std::array covered{icon_of(Tab::Runes) + Point{40, 0}, centre_of(picture("go_menu_button")),
                             centre_of(picture("sounds_button"))};
    const auto expect_game_untouched = [&] {
        EXPECT_THAT(open_tabs(), ElementsAre(Tab::Mine));
        EXPECT_FALSE(sees(Text::Play));
        EXPECT_EQ(sound::on, 1);
    };

    for (const Point at : covered) {
        tap(picture("kirka_70"));
        tap(label(Text::PickaxeShopTitle));
        EXPECT_EQ(Buy_new_kirka::visible, 1) << "a tap on the window must not reach the veil";
        tap(at);
        EXPECT_EQ(Buy_new_kirka::visible, 0);
        expect_game_untouched();
    }

    // The report has the same veil, but a tap on it must not close the report.
    go_away(3600);
    for (const Point at : covered) tap(at);
    EXPECT_TRUE(sees(Text::OfflineReportTitle));
    expect_game_untouched();
    tap(label(kOk));

    tap(picture("help_q_2"));
    const auto stock = L_scr_1::res;
    // With these draws a dig would find metal 1, so an unchanged stock proves that the tap did not
    // reach the mine.
    device.roll({0.3, 0.5});
    tap({300, 200});
    EXPECT_EQ(L_scr_1::res, stock) << "the veil is up while how-to-play is still growing";
    wait(0.6);
    tap(covered.front());
    EXPECT_TRUE(sees(Text::HowToPlay));
    expect_game_untouched();
}

TEST_F(RootScene, MoneyThatIsNegativeOrNotANumberBecomesZero) {
    play([] { main_param::total_many = 1500; });
    const runtime::TextField& money = label("1.50K");
    // A comparison with NaN is false, so a test for less than zero alone would let it through.
    for (const double broken : {-5.0, std::numeric_limits<double>::quiet_NaN()}) {
        main_param::total_many = broken;
        frames(2);
        EXPECT_EQ(main_param::total_many, 0);
        EXPECT_EQ(money.text(), "0");
    }
}

TEST_F(RootScene, InTheBackgroundOnlyALoneEssenceIsCleared) {
    play();
    // From here on the game runs as in the background. Twelve frames cover two rounds of the
    // six-frame work, yet the money stays negative and the stocks unsummed; the single essence
    // alone is cleared.
    stage().on_deactivate.emit();
    main_param::total_many = -5;
    L_planet::meteor = 1;
    games::give_metal(2, 5);
    frames(12);
    EXPECT_EQ(L_planet::meteor, 0);
    EXPECT_EQ(main_param::total_many, -5);
    EXPECT_EQ(total_res::gem_array[2], 0);
}

TEST_F(RootScene, EverySixthFrameSumsTheStocksAndSpreadsDiscoveryOneMetalDown) {
    start([] { games::give_metal(4, 5); });
    // The sums come on the 5th frame after the start and again on the 11th. Metal 4 is known from
    // the start; the first round adds metal 3, which makes 2, and the second adds metal 2, which
    // makes 3.
    frames(4);
    EXPECT_EQ(total_res::gem_array[4], 0);
    frames(1);
    EXPECT_EQ(total_res::gem_array[4], 5);
    frames(5);
    EXPECT_EQ(show_res::discovered_count(), 2);
    frames(1);
    EXPECT_EQ(show_res::discovered_count(), 3);
}

TEST_F(RootScene, OpensOnTheChosenMineAndMusicComesBackLoudForOneFrame) {
    play([] {
        real_market_l::selected_items_background = 3;
        sound::mus_on = 0;
    });
    EXPECT_EQ(drawn().front()->name, "Mine3");
    EXPECT_EQ(device.music_volume, 0);
    // Taken now, because the picture is gone once the music is on.
    const Point toggle = to_pixels(centre_of(picture("off_button")));

    // Sent as bare pointer events so that no frame passes before the check: the volume is 0.5
    // right after the click and 0.2 one frame later.
    stage().pointer_down(toggle);
    stage().pointer_up(toggle);
    EXPECT_EQ(device.music_volume, 0.5);
    frames(1);
    EXPECT_EQ(device.music_volume, 0.2);
    EXPECT_EQ(count_pictures("off_button"), 0);
}

}  // namespace
