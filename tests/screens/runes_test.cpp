/*
 * Checks the rune hub, the rune shop and the fusion page, which share one fixture under three
 * names. Its helpers start a game with prepared crystals or runes and go to the page in question,
 * and the tests then tap or drag and read pictures, texts and counts. Purchases draw kinds from
 * device.roll when a test needs known ones. Fusions run on the clock, so results are read after a
 * wait or after watch_advert.
 */
#include "model/altars/l_planet.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "screens/common/pictures.h"
#include "with_runes.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Shown on the buy button when crystals fall short, at which time no kSmallButton.up is drawn.
constexpr std::string_view kRedButton = "card_gem_scr4_button_red";

class RunesHub : public WithRunes {
protected:
    void open_hub(const std::function<void()>& prepare = {}) {
        play(prepare);
        open_tab(Tab::Runes);
    }
    void open_shop(double crystals) {
        open_hub([=] { L_prestige::now_count_prestige2 = crystals; });
        tap(label(Text::BuyNewRunes));
    }
    void open_fusion(const std::function<void()>& prepare) {
        play(prepare);
        open_page(kFusion);
    }
    void close() { tap(picture(kCross.up)); }
    // Uses the object's own x and y instead of its centre, so the resting places below can be
    // compared exactly.
    static Point corner_of(const runtime::DisplayObject& thing) { return {thing.x(), thing.y()}; }
};

using RuneShop = RunesHub;
using FusionPage = RunesHub;

TEST_F(RunesHub, CrossesLeadBackAndTheTabAlwaysOpensOnTheIcons) {
    open_fusion({});
    close();
    EXPECT_TRUE(sees(Text::RunesHubTitle));

    tap(picture("icon1"));
    // Leaves the fusion page by switching tabs instead of by its cross, so that a page kept open
    // would show up on the return.
    open_tab(Tab::Sell);
    open_tab(Tab::Runes);
    EXPECT_FALSE(sees(Text::FusionTitle));

    close();
    EXPECT_FALSE(sees(Text::RunesHubTitle));
    EXPECT_EQ(count_pictures("button_dig"), 1);
}

TEST_F(RunesHub, AltarsStayLockedUntilEssencesAreHeld) {
    open_hub([] { L_planet::meteor = 1; });
    tap(picture("icon3"));
    EXPECT_TRUE(sees(Text::LockedUntilEighthPickaxe));
    tap({30, 430});
    EXPECT_FALSE(sees(Text::LockedUntilEighthPickaxe));
    EXPECT_EQ(Main::show_rekl, 1);

    // With 1 the icon gave the locked message, and with 2 it opens the altars. The value changes
    // while the hub is open, so the icon must go by the number held at the tap.
    L_planet::meteor = 2;
    tap(picture("icon3"));
    EXPECT_TRUE(sees(Text::AltarsTitle));
}

TEST_F(RuneShop, OneCrystalShortBuysNothingAndSaysSo) {
    open_shop(989);
    EXPECT_EQ(count_pictures(kSmallButton.up), 0);
    tap(picture(kRedButton));
    EXPECT_THAT(texts(), IsSupersetOf({"Not enough crystals", "You have only: 989", "You need: 1 more"}));
    // A tap beside this message leaves it open, since kOk is still there to be tapped. The same
    // point does close the message of the locked altars.
    tap({30, 430});
    tap(label(kOk));

    EXPECT_TRUE(sees(Text::RuneShopTitle));
    EXPECT_EQ(L_prestige::crystals(), 989);
    EXPECT_EQ(L_essenc::highest_obtained(), 0);
}

TEST_F(RuneShop, ASetMayBeBoughtAgainUntilCrystalsRunOut) {
    open_shop(2 * 990);
    tap(label(Text::BuyRuneSet));
    EXPECT_TRUE(sees("Crystals: \r990 left"));
    // Reads the flag and clears it in one step, so the check after the second purchase shows that
    // buying the same set again does not raise it.
    EXPECT_EQ(std::exchange(Main::show_rekl, 0), 1);

    tap(label(Text::BuySameSetAgain));
    EXPECT_FALSE(sees(Text::BuySameSetAgain));
    EXPECT_EQ(Main::show_rekl, 0);
    // The kinds are left to chance here, so the sum is checked: two sets of five.
    EXPECT_EQ(runes(1) + runes(2) + runes(3), 10);

    tap(label(Text::Close));
    EXPECT_TRUE(sees("Now you have: 0"));
    EXPECT_EQ(count_pictures(kSmallButton.up), 0);
}

TEST_F(RuneShop, RunesFlyFromTheCardWhereverTheStripStands) {
    open_shop(2e10);
    drag({500, 210}, {-100, 0});
    tap(centre_of(picture("stars4")) + Point{0, 130});
    // The reference is held across the wait because the same pouch must still exist afterwards,
    // faded to nothing.
    const runtime::DisplayObject& pouch = picture("q_essence");
    EXPECT_EQ(corner_of(pouch), (Point{253, 105}));
    wait(2.6);
    EXPECT_EQ(pouch.alpha(), 0);

    // A set of five after one of eight, bought while the eight are in flight once more.
    tap(label(Text::BuySameSetAgain));
    tap(label(Text::Close));
    drag({300, 210}, {200, 0});
    // Two values for each rune, the first of which decides the kind: 0 gives the first, 0.95 the
    // second and 0.999 the third. The five therefore come out as 1, 2, 1, 1, 3, the order expected
    // below.
    device.roll({0, 0, 0.95, 0, 0, 0, 0, 0, 0.999, 0});
    tap(label(Text::BuyRuneSet));
    wait(3);
    std::vector<std::pair<std::string, Point>> shown;
    for (const runtime::DisplayObject* thing : drawn()) {
        if (thing->name.starts_with("ess")) shown.emplace_back(thing->name, corner_of(*thing));
    }
    // Places run from left to right in steps of 60, alternating between heights 90 and 210. Five
    // entries also prove that none of the earlier eight runes is left on the screen.
    EXPECT_THAT(shown, ElementsAre(std::pair{"ess1", Point{145, 90}}, std::pair{"ess2", Point{205, 210}},
                                   std::pair{"ess1", Point{265, 90}}, std::pair{"ess1", Point{325, 210}},
                                   std::pair{"ess3", Point{385, 90}}));
}

TEST_F(RuneShop, EachSetComesToRestInItsOwnPattern) {
    open_shop(1e13);
    int card = 0;
    for (const Point last_rune : {Point{385, 90}, {385, 210}, {445, 90}, {445, 210}, {505, 90}}) {
        tap(label(Text::BuyRuneSet, card++));
        wait(3);
        // Overwritten by each rune found, so it ends as the corner of the last one drawn, which
        // differs from set to set.
        Point place;
        for (const runtime::DisplayObject* thing : drawn()) {
            if (thing->name.starts_with("ess")) place = corner_of(*thing);
        }
        EXPECT_EQ(place, last_rune) << "set " << card;
        tap(label(Text::Close));
    }
}

TEST_F(FusionPage, NineRunesAreTooFew) {
    open_fusion([] { L_essenc::gain(1, 9); });
    tap(label(Text::Fuse));
    EXPECT_TRUE(sees(Text::NotEnoughRunesToFuse));
    tap(label(kOk));
    // Waits as long as a fusion would take, to show that none was started behind the message.
    wait(kWaitSeconds);
    EXPECT_EQ(runes(1), 9);
    EXPECT_EQ(runes(2), 0);
}

TEST_F(FusionPage, TheButtonGivesWayToACountdownAndComesBackBesideTheNewKind) {
    open_fusion([] { L_essenc::gain(1, 15); });
    const Point fuse = centre_of(label(Text::Fuse));
    tap(fuse);
    frames(5);
    // Five runes are left after the first tap, too few to fuse, so a second tap that still reached
    // the button would bring up the message.
    tap(fuse);
    EXPECT_FALSE(sees(Text::NotEnoughRunesToFuse));

    wait(1.6);
    EXPECT_THAT(texts(), IsSupersetOf({"5", "0min 8sec"}));
    EXPECT_FALSE(sees(Text::Fuse));
    EXPECT_EQ(count_pictures("img_ess_10_1"), 1);

    wait(9);
    // The two equal entries need two separate labels, one for the first kind with 5 left and one
    // for the new kind.
    EXPECT_THAT(texts(), IsSupersetOf({"5", "1", "Fuse", "Fuse"}));
    EXPECT_EQ(centre_of(label(Text::Fuse)), fuse);
    EXPECT_EQ(count_pictures("timer") + count_pictures("img_ess_10_1"), 0);
}

TEST_F(FusionPage, GiftedRunesAppearOnTheOpenPage) {
    open_fusion({});
    EXPECT_TRUE(sees(Text::NoRunesYet));
    L_essenc::gain(1, 1000);
    wait(0.6);
    EXPECT_FALSE(sees(Text::NoRunesYet));
    EXPECT_TRUE(sees("1.0K"));
}

TEST_F(FusionPage, TheLastKindCanBeReachedAndCannotBeFused) {
    open_fusion(games::late);
    for (int pull = 0; pull < 3; ++pull) drag({560, 170}, {-480, 0});
    EXPECT_EQ(centre_of(picture(pictures::rune(9))).x, 510);
    EXPECT_EQ(count_pictures(kGreenButton.up), 2);
}

TEST_F(FusionPage, WithAdvertsTheHundredAndTheEarlyFinishAreRewards) {
    open_fusion([] {
        games::with_adverts();
        L_essenc::gain(1, 200);
    });
    // With no fusion running these two adverts pay nothing: of the 200 runes only the ten used by
    // the Fuse tap are missing below.
    watch_advert(Placement::HundredRuneFusion);
    watch_advert(Placement::InstantFusion);
    tap(label(Text::Fuse));
    wait(kWaitSeconds);
    EXPECT_THAT(texts(), IsSupersetOf({"190", "29min 49sec"}));

    // The fusion of ten that is under way grows into one of a hundred. The stock goes from 190 to
    // 100, so 90 more are taken, and the end brings 10 of the second kind.
    watch_advert(Placement::HundredRuneFusion);
    EXPECT_EQ(count_pictures("img_ess_100_10"), 1);
    watch_advert(Placement::InstantFusion);
    EXPECT_THAT(texts(), IsSupersetOf({"100", "10", "Fuse", "Fuse"}));
}

TEST_F(FusionPage, InstantlyAnswersOnceItHasFadedInAndPaysOnlyOnce) {
    open_fusion([] {
        games::with_advert_service();
        L_essenc::gain(1, 10);
    });
    EXPECT_FALSE(sees(Text::Instantly));
    tap(label(Text::Fuse));
    wait(0.5);
    tap(label(Text::Instantly));
    EXPECT_EQ(runes(2), 0);

    // Brings the time since the fusion began to 1.1 seconds, when the button answers; at 0.5 it
    // did not.
    wait(0.6);
    tap(label(Text::Instantly));
    EXPECT_EQ(runes(2), 1);
    EXPECT_FALSE(sees(Text::Instantly));
    // The fusion is already finished, so a further reward finds nothing to complete and the count
    // stays at 1.
    watch_advert(Placement::InstantFusion);
    EXPECT_EQ(runes(2), 1);
}

}  // namespace
