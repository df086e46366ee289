/*
 * Plays one long game across three runs by tapping alone: digging, selling, hiring, buying
 * pickaxes and upgrades, then trading the run for a crystal. The helpers each open the tab they
 * need, so they can follow one another in any screen of the game. The test earns a minimum before
 * a purchase and lets the autosave finish before a run ends, as the next run starts from what was
 * saved.
 */
#include "model/metals/l_scr_3.h"
#include "model/prestige/l_prestige.h"
#include "model/workers/l_scr_2.h"
#include "support/playing.h"

namespace {

constexpr Point kMineMouth{400, 180};

/// From a new game, by the pointer alone: nothing here writes to the model.
class Journey : public Playing {
protected:
    void dig_and_sell_until(double money) {
        // Works in rounds of a hundred digs and one sale, so it may overshoot the amount. With
        // enough money already in hand it does nothing and leaves the current tab open.
        for (int round = 0; main_param::total_many < money; ++round) {
            // Stops a game whose income has stalled from looping for ever. A failure here leaves
            // just this helper, and the test carries on.
            ASSERT_LT(round, 200);
            open_tab(Tab::Mine);
            for (int dig = 0; dig < 100; ++dig) tap(kMineMouth);
            open_tab(Tab::Sell);
            tap(label(Text::SellAll));
        }
    }

    void hire(int workers) {
        open_tab(Tab::Workers);
        for (int i = 0; i < workers; ++i) tap(picture("scr2_bottom_button"));
    }

    void buy_third_pickaxe_for_the_player() {
        open_tab(Tab::Mine);
        tap(picture("kirka_70"));
        // Bought directly, without buying the second one first.
        tap(label("12.5K$"));
    }

    void buy_second_pickaxe_for_all_workers() {
        open_tab(Tab::Workers);
        tap(picture("button_worker"));
        tap(label(Text::BuyMaxPickaxes));
        tap(label("2.50K$"));
    }

    void buy_ten_upgrades_of_the_first_metal() {
        open_tab(Tab::Upgrades);
        tap(label("x10"));
        tap(picture("button_worker"));
    }

    void reset_and_buy_starting_money() {
        open_tab(Tab::Mine);
        tap(picture("perl"));
        // Lets the panel open before its button is tapped.
        wait(0.5);
        tap(label(Text::Reset));
        open_tab(Tab::Upgrades);
        tap(picture("vkl_2_b"));
        tap(picture("button_worker"));
    }

    void wait_for_the_autosave() { wait(3); }
};

TEST_F(Journey, FromTheFirstDigToThePrestigeUpgradeAcrossRestarts) {
    one_run([&] {
        start();
        tap(label(Text::Play));
        wait(1);
        // The help panel opens on the first run and has to be closed before the mine can be used.
        // The later runs go straight on after Play.
        tap(picture(kCross.up));
        wait(1);

        // The sum covers the prices of the three workers hired next, each dearer than the last.
        dig_and_sell_until(100 + 600 + 3600);
        hire(3);
        dig_and_sell_until(12'500);
        buy_third_pickaxe_for_the_player();
        // The second pickaxe costs 2,500 for each of the three workers.
        dig_and_sell_until(3 * 2500);
        buy_second_pickaxe_for_all_workers();
        dig_and_sell_until(567'000);
        buy_ten_upgrades_of_the_first_metal();
        wait_for_the_autosave();
    });
    one_run([&] {
        start();
        tap(label(Text::Play));
        EXPECT_EQ(main_param::my_kirka, 3);
        EXPECT_EQ(L_scr_2::open_people, 3);
        for (const people_array_item& worker : L_scr_2::hired()) EXPECT_EQ(worker.kirka_level, 2);
        open_tab(Tab::Upgrades);
        EXPECT_TRUE(sees("+11 mining bonus (56)"));

        // Ten millions earned bring the first crystal.
        dig_and_sell_until(10'000'000);
        reset_and_buy_starting_money();
        wait_for_the_autosave();
    });
    one_run([&] {
        start();
        tap(label(Text::Play));
        // The total earned survives the reset, unlike the pickaxe, the workers and the metal
        // upgrades checked below, which are back at their starting values.
        EXPECT_GT(main_param::total_earned_many, 10'000'000);
        EXPECT_EQ(main_param::my_kirka, 1);
        EXPECT_EQ(L_scr_2::open_people, 0);
        EXPECT_EQ(L_scr_3::upgrades_bought(1), 0);
        // The single crystal from the reset went into the starting money upgrade.
        EXPECT_EQ(L_prestige::spend_count_prestige, 1);
        open_tab(Tab::Upgrades);
        tap(picture("vkl_2_b"));
        EXPECT_TRUE(sees("2.50K --> "));
    });
}

}  // namespace
