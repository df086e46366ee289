/*
 * Checks the special shop, where coins buy upgrades and mines that raise the yield. visit starts a
 * game with a given number of coins and opens the window, and the tests then tap through its tabs
 * and dialogs. A bare call of label or picture serves as the check that the thing is in sight.
 * Coins and yield are read again after each decision, which tells a purchase from a dialog that
 * was merely opened.
 */
#include "core/settings.h"
#include "screens/common/scene.h"
#include "screens/game_main.h"
#include "screens/special_shop/real_market_scr.h"
#include "support/playing.h"

namespace {

constexpr std::string_view kInUseMark = "buy_new_kirka_card_button_in_use";

class SpecialShop : public Playing {
protected:
    Real_market_scr& visit(int coins) {
        play([coins] { real_market_l::real_money_count = coins; });
        return Main::game->show_special_shop();
    }

    void drag_to_the_end() {
        for (int i = 0; i < 3; ++i) drag({550, 200}, {-450, 0});
    }

    // A base of 10 makes a bonus easy to read: 12 means 20 percent more and 15 means 50 percent
    // more.
    static double yield_of_ten() { return real_market_l::with_yield_bonuses(10); }
};

TEST_F(SpecialShop, AnUpgradeIsBoughtOnceAndOnlyAfterAYes) {
    visit(100);
    tap(label("100"));
    tap(label(Text::CancelPurchase));
    // A tap beside the window must not close it, as the count of coins is looked for right after.
    tap({320, 20});
    label("You have: 100");
    EXPECT_EQ(yield_of_ten(), 10);

    tap(label("100"));
    tap(label(Text::ConfirmPurchase));
    label("You have: 0");
    EXPECT_EQ(yield_of_ten(), 12);
    EXPECT_EQ(count_pictures(kInUseMark), 1);

    tap(label(Text::AlreadyOwned));
    EXPECT_EQ(count_pictures("award_fon_1"), 0);
}

TEST_F(SpecialShop, ACoinTooFewLeadsToTheFreeCoinsWhichOnlyAnAdvertPays) {
    visit(99);
    tap(label("100"));
    tap({5, 470});
    label(Text::NotEnoughCoins);
    tap(label(Text::GetCoins));
    tap(picture("award0"));
    // The tap asks for an advert but pays nothing by itself. The three coins come with
    // watch_advert, which takes 99 to 102.
    EXPECT_EQ(Main::show_rekl, 1);
    EXPECT_EQ(real_market_l::real_money_count, 99);

    watch_advert(Placement::PremiumCoins);
    tap(picture(kCross.up));
    label("You have: 102");
    EXPECT_EQ(yield_of_ten(), 10);
}

TEST_F(SpecialShop, AMinePaysItsBonusOnlyWhileSelected) {
    visit(250);
    tap(label(Text::LocationTab));
    tap(label("200"));
    tap(label(Text::ConfirmPurchase));
    label("You have: 50");
    // Buying does not select, so the bonus is missing until the button of the second tile is
    // tapped.
    EXPECT_EQ(yield_of_ten(), 10);

    const double mark_on_basic = centre_of(picture(kInUseMark)).x;
    tap(label(Text::SelectBackground, 1));
    EXPECT_EQ(yield_of_ten(), 15);
    EXPECT_EQ(scene::te2->g().name, "Mine1");
    // The mark moves one tile to the right, from the basic mine to the bought one.
    EXPECT_EQ(centre_of(picture(kInUseMark)).x, mark_on_basic + 225);

    tap(label(Text::SelectBackground, 0));
    EXPECT_EQ(yield_of_ten(), 10);
    tap(picture(kCross.up));
    EXPECT_FALSE(sees(Text::SpecialShop));
    EXPECT_EQ(scene::te2->g().name, "Mine0");
}

TEST_F(SpecialShop, DetailsComeUpOverTheWindowUntilOk) {
    visit(0);
    tap(label(Text::LocationTab));
    drag_to_the_end();
    // A fixed point that lies on the last mine once the shelf is scrolled to its end.
    tap({505, 293});
    label("1000% more of all metals mined");
    picture("Mine6_mini");
    tap(label(kOk));

    tap(label(Text::UpgradesTab));
    tap(label(Text::Details));
    label("Workers find 20% more resources");
    tap(label(kOk));
    label(Text::MagicLanterns);
}

TEST_F(SpecialShop, TheLastTileLinksToHalvercrestInstalledOrNot) {
    visit(1000);
    drag_to_the_end();
    tap(label(Text::InstallNow));
    // The state changes while the shop is open, and one frame is enough for the button to change
    // its words. Both taps open the same link, so it is expected twice.
    main_param::xorv_install = main_param::Sibling::Installed;
    frames(1);
    tap(label(Text::Installed));

    const std::string link =
        std::string(settings::kStoreUrl) + "?id=viz.uze.dodarerarav&referrer=utm_source%3Dplov_xpromo";
    EXPECT_THAT(device.urls, testing::ElementsAre(link, link));
    EXPECT_EQ(real_market_l::real_money_count, 1000);
}

TEST_F(SpecialShop, AStoreThatAllowsNoLinksEndsTheShelfATileEarlier) {
    // Set before the shop opens, so that its shelf is built without the last tile and ends at the
    // magnet.
    Main::it_apple = 1;
    visit(0);
    drag_to_the_end();
    EXPECT_FALSE(sees(Text::SiblingGame));
    EXPECT_NEAR(centre_of(label(Text::BigMagnet)).x, 500, 2);
}

TEST_F(SpecialShop, TheShelfOfPacksSellsNothing) {
    // The coins would cover the price five times over, so it is the shelf and not a lack of money
    // that keeps the purchase dialog away.
    visit(5000).show_shelf(Shelf::Bonuses);
    tap(label("1000"));
    EXPECT_EQ(count_pictures("award_fon_1"), 0);
    label("You have: 5000");
}

}  // namespace
