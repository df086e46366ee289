/*
 * Tests the dragging of a scrollable list on a bare stage, without a running game. A small list
 * counts its layouts and button presses, and the fixture moves the pointer with or without
 * starting a new frame. Pointer positions are screen pixels while the list scrolls in its own
 * units: on this screen 90 pixels make 40 units, a ratio of 2.25.
 */
#include "screens/common/drag_list.h"

#include "support/on_stage.h"

namespace {

class Rows final : public DragList {
public:
    Rows() : DragList({.width = 200, .height = 100}) {}

    void repos() override {
        ++layouts;
        button->place({0, 50.0 + pos});
    }

    LabelledButton* button = nullptr;
    int layouts = 0;
    int presses = 0;

private:
    void add_rows() override {
        content_size = 300;
        button = &add_button({.look = kGreenButton, .on_click = guarded([this] { ++presses; })});
    }
};

class Dragging : public OnStage {
protected:
    Dragging() {
        use_screen(1920, 1080);
        stage.add_child(list);
        // Cleared after the list joins the stage, so tests count just the layouts their own moves
        // cause.
        list.layouts = 0;
    }

    void move_to(double y) {
        // A new tick stands for a new frame. Calling pointer_move directly keeps the same frame.
        ++Main::tick_ef;
        stage.pointer_move({50, y});
    }

    Rows list;
};

TEST_F(Dragging, ContentFollowsThePointerPastTenPixelsAndStopsAtItsEnds) {
    stage.pointer_down({50, 200});
    // Exactly 10 pixels is not yet a drag. Once it is one, travel counts from the press: (110 -
    // 200) / 2.25 = -40.
    move_to(190);
    EXPECT_EQ(list.pos, 0);
    move_to(110);
    EXPECT_EQ(list.pos, -40);
    move_to(220);
    EXPECT_EQ(list.pos, 0);

    // The list is 100 high, so content of 150 can scroll no further than 100 - 150 = -50.
    list.content_size = 150;
    move_to(0);
    EXPECT_EQ(list.pos, -50);
}

TEST_F(Dragging, ListLaysOutOnceAFrameAndNotAfterARelease) {
    stage.pointer_down({50, 200});
    move_to(150);
    // Same tick as the move before, so the position follows at once but no second layout is made.
    stage.pointer_move({50, 110});
    EXPECT_EQ(list.pos, -40);
    EXPECT_EQ(list.layouts, 1);

    DragList::release_all();
    move_to(20);
    EXPECT_EQ(list.pos, -40);
}

TEST_F(Dragging, DragGoesOnWhenThePointerComesBackOverTheList) {
    stage.pointer_down({50, 200});
    // At 2.25 pixels to a unit this is 400 units across, beyond the list's width of 200.
    stage.pointer_move({900, 20});
    EXPECT_EQ(list.pos, 0);
    move_to(110);
    EXPECT_EQ(list.pos, -40);
}

TEST_F(Dragging, GuardedRowIgnoresADragEvenWhenNothingScrolled) {
    // Content shorter than the list cannot scroll. An 11 pixel move still cancels the press, while
    // the 10 pixel move below counts as a tap.
    list.content_size = 90;
    stage.pointer_down({50, 150});
    move_to(139);
    stage.pointer_up({50, 139});
    EXPECT_EQ(std::pair(list.pos, list.presses), std::pair(0, 0));

    stage.pointer_down({50, 150});
    move_to(140);
    stage.pointer_up({50, 140});
    EXPECT_EQ(list.presses, 1);
}

}  // namespace
