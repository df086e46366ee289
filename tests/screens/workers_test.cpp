/*
 * Plays the game with a chosen number of workers and checks the Workers tab: hiring, scrolling,
 * the pickaxe arrows, the earnings, the floating finds and the progress bars. The fixture fills
 * the model while the game starts and then opens the tab; the tests act by taps, drags and passing
 * time, or change the model directly, and read back texts, pictures and the list's position. Rows
 * are 60 units high in a window of 266, and the expected scroll positions follow from these two
 * numbers.
 */
#include "core/q.h"
#include "model/market/l_scr_4.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_scr_2.h"
#include "screens/common/scene.h"
#include "screens/workers/people_sprite.h"
#include "screens/workers/people_sprite_polzunok.h"
#include "screens/workers/scr2_sprite.h"
#include "screens/workers/scr2_zone_move.h"
#include "support/playing.h"

namespace {

// Tapped by place, because the price written on the button changes with the number of workers.
constexpr Point kHireButton{560, 340};
// Far enough down for an upward drag of 240, four rows of 60, to stay on the screen: 305 - 240 =
// 65.
constexpr Point kLowInList{400, 305};

// Looks at direct children only and keeps their order in the parent, so at(0) and back() on the
// result mean first and last added to the drawing order.
template <typename Child>
std::vector<Child*> children_of(const runtime::Container& parent) {
    std::vector<Child*> found;
    for (runtime::DisplayObject* child : parent.children()) {
        if (auto* wanted = dynamic_cast<Child*>(child)) found.push_back(wanted);
    }
    return found;
}

class WorkersTab : public Playing {
protected:
    // The workers are hired before `prepare` runs, so it can overwrite their fields.
    void open_with(int workers, const std::function<void()>& prepare = {}) {
        play([&] {
            games::give_workers(workers);
            if (prepare) prepare();
        });
        open_tab(Tab::Workers);
    }

    static scr2_zone_move& list() { return *children_of<scr2_zone_move>(*scene::scr2).at(0); }
    static std::string name_of(int worker) { return people_sprite::shown_name(L_scr_2::peoples_array.at(worker).name); }
    // label() throws when the text is not in sight, so getting a height also proves that the row
    // can be seen.
    double height_of(const Wording& wording) { return centre_of(label(wording)).y; }

    /// The fill of the first worker's bar, half-way to a dig.
    Rect bar_at_half() {
        // The bars are redrawn by a direct call and no frame passes, so the clock cannot move the
        // half set here.
        L_scr_2::peoples_array[0].percent_polz = 0.5;
        scene::scr2->show_progres_all_worker_dig();
        const auto& bar = *children_of<people_sprite_polzunok>(*picture("card_worker").parent()).at(0);
        return children_of<runtime::Shape>(bar).back()->local_bounds();
    }

    /// The first worker finds metal 40, which is on no other screen.
    void find_metal(bool critical) {
        L_prestige::crit_bonus_find = 1;
        // A roll of 0 makes the find critical and 0.99 makes it a plain one, with the bonus at 1.
        device.roll({critical ? 0 : 0.99});
        L_scr_2::get_gem(0, 40);
    }
};

TEST_F(WorkersTab, HireButtonLightsAtExactlyThePriceAndHires) {
    open_with(0, [] { main_param::total_many = 99; });
    EXPECT_TRUE(sees("Workers (0) have earned for you: 0$"));
    EXPECT_EQ(count_pictures("card_worker"), 0);
    EXPECT_EQ(count_pictures("scr2_bottom_button"), 0);
    // One dollar short of the price, the tap must hire nobody.
    tap(label("100$"));
    EXPECT_EQ(L_scr_2::open_people, 0);

    main_param::total_many = 100;
    // The money was changed behind the screen's back; a frame lets the button light up before
    // picture() looks for it.
    frames(1);
    tap(picture("scr2_bottom_button"));
    EXPECT_EQ(main_param::total_many, 0);
    EXPECT_TRUE(sees(name_of(0)));
    EXPECT_TRUE(sees("Workers (1)"));
    EXPECT_TRUE(sees("600$"));
    EXPECT_EQ(count_pictures("scr2_bottom_button"), 0);
}

TEST_F(WorkersTab, FifthRowGlidesIntoView) {
    open_with(3, [] { main_param::total_many = 1e6; });
    tap(kHireButton);
    // Longer than the glide, so the height below is measured at rest. Four rows take 240 of the
    // 266 units, hence position 0.
    wait(1.1);
    const double at_rest = height_of(name_of(2));
    EXPECT_EQ(list().pos, 0);

    tap(kHireButton);
    wait(0.3);
    // A third of a second in, the row must be on its way: neither still at its start nor already
    // at the full 34.
    EXPECT_THAT(at_rest - height_of(name_of(2)), testing::AllOf(testing::Gt(5), testing::Lt(30)));
    wait(0.8);
    // Five rows take 300 units and the window shows 266, so the list moves up by 34.
    EXPECT_EQ(at_rest - height_of(name_of(2)), 34);
    EXPECT_TRUE(sees(name_of(4)));
}

TEST_F(WorkersTab, TwelveRowsShowAllThreeHundredWorkersInOrder) {
    // So much money that the missing hire button at the end can only come from the limit on
    // workers.
    open_with(kMaxWorkers, [] { main_param::total_many = 1e300; });
    const double top = height_of(name_of(0));
    // A drag of 240 brings on the next four rows. The last one is cut short at the end of the
    // list, and list().pos in the expected height allows for that.
    for (int first = 0; first < kMaxWorkers; first += 4) {
        for (int worker = first; worker < first + 4; ++worker)
            ASSERT_EQ(height_of(name_of(worker)), top + 60 * worker + list().pos);
        drag(kLowInList, {0, -240});
    }
    // 300 rows of 60 make 18,000 units, less the 266 in view.
    EXPECT_EQ(list().pos, 266 - 18'000);
    // The row objects are reused: twelve of them have shown 300 workers.
    EXPECT_EQ(children_of<people_sprite>(list()).size(), 12U);

    EXPECT_EQ(count_pictures("scr2_bottom_button"), 0);
    EXPECT_FALSE(sees(q::get_string_many(L_scr_2::hire_price())));
}

// From the top the rows are the tool box, the lanterns and then the worker, 60 units apart.
TEST_F(WorkersTab, OwnedItemsStandAboveTheWorkersHighestFirst) {
    open_with(1, [] {
        for (const Item item : {Item::MagicLanterns, Item::ToolBox})
            real_market_l::open_items_part_1[static_cast<int>(item)] = 1;
    });
    EXPECT_EQ(height_of(Text::MagicLanterns) - height_of(Text::ToolBox), 60);
    EXPECT_EQ(height_of(name_of(0)) - height_of(Text::MagicLanterns), 60);
    EXPECT_TRUE(sees(Text::ToolBoxDetails));
    EXPECT_EQ(count_pictures("upd_50_2"), 1);
    EXPECT_EQ(count_pictures("button_worker_unactive"), 1);
}

TEST_F(WorkersTab, ArrowLightsWhenTheNextPickaxeIsAffordable) {
    open_with(2, [] {
        L_scr_2::peoples_array[0].kirka_level = 5;
        // This worker already has the last pickaxe, so its arrow must stay unlit even at 1e300,
        // which keeps the count at 1.
        L_scr_2::peoples_array[1].kirka_level = kPickaxeCount;
    });
    const double price = Buy_new_kirka::base_price(6);
    for (const auto& [money, lit] : {std::pair{price - 1, 0}, {price, 1}, {1e300, 1}}) {
        main_param::total_many = money;
        open_tab(Tab::Workers);
        EXPECT_EQ(count_pictures("button_worker"), lit) << money;
    }
}

TEST_F(WorkersTab, GreyArrowOpensThatWorkersShopUnlessThePressWasADrag) {
    open_with(20);
    // Scrolls four rows away, so that worker 5, counting from 0, is the second row in view.
    drag(kLowInList, {0, -240});
    const Point arrow{590, height_of(name_of(5)) + 14};
    // The press starts on the arrow but moves the list by 15, so it must count as a scroll; the
    // arrow is then 15 higher for the tap below.
    drag(arrow, {0, -15});
    EXPECT_EQ(Buy_new_kirka::visible, 0);

    tap(arrow + Point{0, -15});
    EXPECT_EQ(Buy_new_kirka::visible, 1);
    // The shop counts workers from 1, so index 5 is client 6.
    EXPECT_EQ(Buy_new_kirka::client, 6);
}

TEST_F(WorkersTab, RowsStandStillUnderTheShopAndCatchUpWhenItCloses) {
    open_with(1);
    // Taken before the shop opens, since label() finds only texts that nothing covers; the
    // reference then follows the same field.
    const runtime::TextField& earned = label("has earned for you 0$");
    tap(picture("button_worker_unactive"));
    L_scr_2::peoples_array[0].get_many = 1500;
    L_scr_2::peoples_array[0].kirka_level = 7;
    // Called directly to show that even an update of the tab leaves the row alone while the shop
    // is up.
    scene::scr2->eframe_z();
    EXPECT_EQ(earned.text(), "has earned for you 0$");

    Buy_new_kirka::visible = 0;
    frames(1);
    EXPECT_EQ(earned.text(), "has earned for you 1.50K$");
    EXPECT_TRUE(sees("Workers (1) have earned for you: 1.50K$"));
    EXPECT_EQ(count_pictures("kirka7"), 1);
}

TEST_F(WorkersTab, SaleShowsOnTheRowAndInTheSummary) {
    open_with(1, [] { L_scr_2::peoples_array[0].gem[1] = 10; });
    // No frame passes after the sale, so the sale itself has to refresh both texts.
    L_scr_4::sell_all();
    EXPECT_FALSE(sees("has earned for you 0$"));
    EXPECT_FALSE(sees("have earned for you: 0$"));
}

TEST_F(WorkersTab, HiddenListStillRaisesPickaxesToTheStartingOne) {
    // play() without open_tab() leaves the list hidden, and repos() has to raise the pickaxe all
    // the same.
    play([] { games::give_workers(1); });
    L_prestige::start_kirka = 4;
    scene::scr2->repos();
    EXPECT_EQ(L_scr_2::peoples_array[0].kirka_level, 4);
}

TEST_F(WorkersTab, ResetLeavesOnlyTheFreeWorkersAtTheTopEvenInMidGlide) {
    open_with(8, [] {
        main_param::total_many = 1e12;
        L_prestige::free_worker = 2;
    });
    const double top = height_of(name_of(0));
    tap(kHireButton);
    // Just one frame after the hire, while the list is still gliding; the wait then gives a
    // leftover glide time to spoil the position.
    L_prestige::reset_and_get_prestige();
    wait(1.1);
    open_tab(Tab::Workers);
    EXPECT_EQ(count_pictures("card_worker"), 2);
    EXPECT_EQ(height_of(name_of(0)), top);
    // The price is that of a first hire, although two workers are there: the free ones do not
    // raise it.
    EXPECT_TRUE(sees("100$"));
}

TEST_F(WorkersTab, FindFloatsOverItsRowInEachStyle) {
    struct Case {
        int style;
        bool critical;
        // Pictures of the metal 0.4 seconds after the find.
        int shown_early;
        // The same a full second after the find; by 2.1 seconds the picture must be gone in all
        // the styles.
        int shown_late;
    };
    open_with(1);
    for (const Case& one : {Case{3, true, 1, 0}, {3, false, 1, 0}, {1, true, 1, 1}, {2, true, 0, 0}, {0, true, 0, 0}}) {
        SCOPED_TRACE(one.style);
        main_param::worker_animate_1 = one.style;
        // Starts the worker's dig afresh for the case, so that time passed in earlier cases does
        // not count towards it.
        L_scr_2::peoples_array[0].last_timer = Main::now_date_time;
        find_metal(one.critical);
        wait(0.4);
        EXPECT_EQ(count_pictures("res40"), one.shown_early);
        EXPECT_EQ(count_pictures("crit"), one.critical ? one.shown_early : 0);
        wait(0.6);
        EXPECT_EQ(count_pictures("res40"), one.shown_late);
        wait(1.1);
        EXPECT_EQ(count_pictures("res40"), 0);
    }
}

TEST_F(WorkersTab, FindMadeOnAnotherTabIsNotShown) {
    play([] { games::give_workers(1); });
    find_metal(true);
    open_tab(Tab::Workers);
    // Earlier than the 0.4 seconds at which a find that is shown can still be seen in the test
    // above.
    wait(0.3);
    EXPECT_EQ(count_pictures("crit"), 0);
}

TEST_F(WorkersTab, BarGrowsAsAFill) {
    open_with(1);
    EXPECT_EQ(bar_at_half().width, 143);
}

// In this style the drawn fill stays empty and a picture is shifted instead, to -147 at half-way.
TEST_F(WorkersTab, BarSlidesAsAPictureInTheOtherStyle) {
    open_with(1, [] { main_param::worker_animate_2 = 1; });
    EXPECT_EQ(bar_at_half().width, 0);
    EXPECT_EQ(picture("polzunok_worker").x(), -147);
}

TEST_F(WorkersTab, DesktopScrollBarComesWithTheFifthRowAndWorksBothWays) {
    open_with(4, [] { Main::desk = 1; });
    EXPECT_EQ(count_pictures("scroll_down"), 0);

    // Four rows fit without a scroll bar; sixteen more make twenty, and the tab is opened again to
    // show them.
    games::give_workers(16);
    open_tab(Tab::Workers);
    const double third = height_of(name_of(2));
    tap(picture("scroll_down"));
    EXPECT_EQ(height_of(name_of(2)), third - 100);

    drag(kLowInList, {0, -150});
    tap(picture("scroll_up"));
    // One press moves the list by 100: down to -100, dragged on to -250, then back up to -150.
    EXPECT_EQ(list().pos, -150);
}

TEST_F(WorkersTab, HireButtonHasATooltip) {
    open_with(1, [] {
        Main::show_hint = 1;
        // The exact price of the second worker, so the hire can be paid for.
        main_param::total_many = 600;
    });
    EXPECT_FALSE(sees(Text::TooltipHire));
    // The pointer rests on the button without a press, and the hint needs time to come up.
    stage().pointer_move(to_pixels(kHireButton));
    wait(1.5);
    EXPECT_TRUE(sees(Text::TooltipHire));
}

// A name with a number loses the space after the hash and any at its end, and gets one after the
// colon; a name without a number stays as it is. French puts a no-break space before the colon.
TEST(WorkerNames, AreSetAsALabelAndItsValueHoweverTheyWereSaved) {
    EXPECT_EQ(people_sprite::shown_name("# 12:Пётр O’Neil "), "#12: Пётр O’Neil");
    EXPECT_EQ(people_sprite::shown_name("# 7: Bryce Burton"), "#7: Bryce Burton");
    EXPECT_EQ(people_sprite::shown_name("Bryce: Burton"), "Bryce: Burton");
    main_param::this_lang = "fr";
    EXPECT_EQ(people_sprite::shown_name("# 300:Hubert Lowe "), "#300\u00A0: Hubert Lowe");
}

}  // namespace
