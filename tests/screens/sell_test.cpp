/*
 * Checks the sell tab: single sales, selling everything, the two automatic switches and the grid
 * of cards as metals come and go. open_market gives ten of each metal and runs a few frames, and
 * the tests then compare money, stock and drawn cards. The grid follows changes in the model only
 * after some frames, so tests run frames before they look at it.
 */
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/prestige/l_prestige.h"
#include "support/playing.h"

namespace {

class Selling : public Playing {
protected:
    /// Ten of each metal up to `last`, on the sell tab, before the market's first step.
    void open_market(int last, int pickaxe = 1) {
        play([&] {
            for (int metal = 1; metal <= last; ++metal) games::give_metal(metal, 10);
            main_param::my_kirka = pickaxe;
        });
        open_tab(Tab::Sell);
        frames(11);
    }

    /// The label of the switch that is lit, or nothing.
    std::string lit_switch() {
        // Returns early because there would be no picture to look up below. The cast is to a
        // reference, so a parent of another type throws instead of giving null.
        if (count_pictures("scr4_button_down_active") == 0) return "";
        EXPECT_EQ(count_pictures("scr4_button_down_active"), 1);
        return dynamic_cast<LabelledButton&>(*picture("scr4_button_down_active").parent()).label().text();
    }
};

TEST_F(Selling, CardSellsItsOwnMetalAtThePriceItShows) {
    open_market(2);
    EXPECT_EQ(count_pictures("card_gem_scr4"), 2);
    EXPECT_TRUE(sees("200$"));
    tap(label(Text::Sell, 1));
    // Ten pieces at 200 each, while the first metal keeps its ten.
    EXPECT_EQ(main_param::total_many, 2000);
    EXPECT_EQ(L_scr_1::res[1], 10);
    frames(17);
    EXPECT_NEAR(centre_of(label("0")).x, centre_of(label("200$")).x, 1);
}

TEST_F(Selling, DragThatEndsOnSellSellsNothing) {
    open_market(1);
    // Twelve units of travel count as a drag and sell nothing, while eight still pass for a tap.
    drag(label(Text::Sell), {0, -12});
    EXPECT_EQ(main_param::total_many, 0);
    drag(label(Text::Sell), {0, -8});
    EXPECT_EQ(main_param::total_many, 1000);
}

TEST_F(Selling, SellAllAlsoSellsWhatTheGridNoLongerShows) {
    // The seventh pickaxe leaves two of the four metals in the grid, yet the total includes the
    // stock of all four.
    open_market(4, 7);
    EXPECT_EQ(count_pictures("card_gem_scr4"), 2);
    tap(label(Text::SellAll));
    EXPECT_EQ(main_param::total_many, 10 * (100 + 200 + 2000 + 20'000));
    EXPECT_EQ(Main::show_rekl, 1);
}

TEST_F(Selling, AtMostOneSwitchIsLit) {
    open_market(1);
    EXPECT_EQ(lit_switch(), text(Text::AutoSellAtGoodPrice));
    tap(label(Text::AutoSellAtAnyPrice));
    EXPECT_EQ(lit_switch(), text(Text::AutoSellAtAnyPrice));
    tap(label(Text::AutoSellAtAnyPrice));
    EXPECT_EQ(lit_switch(), "");
    tap(label(Text::AutoSellAtGoodPrice));
    EXPECT_EQ(lit_switch(), text(Text::AutoSellAtGoodPrice));
}

TEST_F(Selling, GridGrowsWithDiscoveryAndStartsOverAfterAReset) {
    open_market(1);
    const Point first_card = centre_of(picture("res1"));
    games::give_metal(11, 1);
    frames(121);
    drag({320, 280}, {0, -210});
    const Point last_card = centre_of(picture("res11"));
    // Five cards make a row, so the eleventh starts the third row, straight under the first.
    EXPECT_EQ(last_card.x, first_card.x);
    EXPECT_EQ(last_card.y - first_card.y, 235 - 130);

    L_prestige::reset_and_get_prestige();
    games::give_metal(1, 1);
    frames(11);
    open_tab(Tab::Sell);
    EXPECT_EQ(count_pictures("card_gem_scr4"), 1);
    EXPECT_EQ(centre_of(picture("res1")).y, first_card.y);
}

TEST_F(Selling, ScrolledGridComesBackIntoViewWhenOneRowIsLeft) {
    open_market(63, 55);
    frames(121);
    drag({320, 280}, {0, -210});
    // The better pickaxe cuts the grid down to one row of five while it is scrolled. Without a
    // correction of the scroll that row would lie out of view.
    main_param::my_kirka = 63;
    frames(121);
    EXPECT_EQ(count_pictures("card_gem_scr4"), 5);
}

}  // namespace
