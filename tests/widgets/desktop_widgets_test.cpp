/*
 * Drives the dark layer, the tooltip and the scroll bar with simulated taps and pointer moves, and
 * checks what they show and report. The scroll bar's tests share a fixture whose callback writes
 * the requested position into a field, where the tests read it.
 */
#include "runtime/sdl/camera.h"
#include "support/on_stage.h"
#include "widgets/text_tooltip.h"
#include "widgets/uni_dark_fon.h"
#include "widgets/uni_scroll.h"

namespace {

using DesktopWidgets = OnStage;

TEST_F(DesktopWidgets, DarkLayerShowsAtItsAlphaSquaredAndHidesItsScreenOnlyWhenAsked) {
    stage.background = 0xFFFFFF;
    for (const int closes : {0, 1}) {
        runtime::Container popup;
        Uni_dark_fon layer(popup, 0.7, closes);
        popup.add_child(layer.fon);
        stage.add_child(popup);
        // Black covers 0.7 * 0.7 = 0.49 of the white background, so 0.51 of 255, about 130, is
        // left.
        EXPECT_NEAR(runtime::sdl::Camera(stage).shoot().at(400, 240) & 0xFF, 255 * 0.51, 2);
        tap({400, 240});
        EXPECT_EQ(popup.visible(), closes == 0);
    }
}

TEST_F(DesktopWidgets, TooltipFadesInFlipsAndLeavesOnlyWithHintsOn) {
    TextTooltip::Init(stage);
    TextTooltip tooltip(15, 15);
    TapArea control({700, 200});
    stage.add_child(control);

    tooltip.Register(control, "Hire a new worker");
    stage.pointer_move({10, 10});
    EXPECT_FALSE(tooltip.shown());

    // The pointer leaves first, so that moving to the same point again counts as entering the
    // control.
    stage.pointer_leave();
    Main::show_hint = 1;
    tooltip.Register(control, "Hire a new worker");
    stage.pointer_move({10, 10});
    EXPECT_TRUE(tooltip.shown());
    EXPECT_EQ(tooltip.alpha(), 0);
    EXPECT_EQ(tooltip.x(), 25);

    device.pass(780 + 1500);
    stage.frame();
    stage.pointer_move({630, 100});
    EXPECT_EQ(tooltip.alpha(), 0.7);
    // At x 10 the tooltip stood to the right of the pointer, at 25; here it stands to the left, at
    // 415.
    EXPECT_EQ(tooltip.x(), 630 + 15 - 230);

    // The control is 200 high, so this point lies below it.
    stage.pointer_move({630, 300});
    EXPECT_FALSE(tooltip.shown());
}

class ScrollBar : public OnStage {
protected:
    // The bar is a member and already built when this body runs, so desk is set after its
    // construction but before it joins the stage.
    ScrollBar() {
        Main::desk = 1;
        stage.add_child(bar);
    }

    // The tests expect 0 or less, so this start value can't pass for a call of scroll_to.
    int offset = 1;
    Uni_scroll bar{{.height = 340, .range = 340, .offset = -50, .scroll_to = [this](int to) { offset = to; }}};
};

TEST_F(ScrollBar, ThumbShowsTheViewsShareWithinBounds) {
    // The range is how far the content can move: 340 in a view of 340 leaves half in sight, hence
    // 170. The other two pairs meet the limits, 20 and 191.
    for (const auto& [range, length] : {std::pair{340, 170}, {50 * 340, 20}, {10, 191}}) {
        bar.real_height_big = range;
        bar.repaint_polz();
        EXPECT_EQ(bar.thumb().height(), length + 2);
    }
    bar.real_height_big = -1;
    bar.repaint_polz();
    EXPECT_FALSE(bar.visible());
}

TEST_F(ScrollBar, ArrowsStepWithinTheRange) {
    // A step is 100. From -50 it would lead to 50 and is cut to 0; further down, the fourth step
    // would reach -400 and is cut to -340.
    tap({10, 10});
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(bar.thumb().y(), 33);
    tap({10, 330});
    EXPECT_EQ(offset, -100);
    for (int press = 0; press < 3; ++press) tap({10, 330});
    EXPECT_EQ(offset, -340);
    EXPECT_EQ(bar.thumb().stage_bounds().bottom(), 33 + 274);
}

TEST_F(ScrollBar, ThumbFollowsAHeldPointerUntilAnyRelease) {
    stage.pointer_down({10, 100});
    stage.pointer_move({10, 170});
    // 170 is the middle of the bar's 340, so the offset is half the range.
    EXPECT_EQ(offset, -170);
    // The release is told by this global flag, not by an event on the bar, and the next move
    // already obeys it.
    Main::mouse_up = 1;
    stage.pointer_move({10, 300});
    EXPECT_EQ(offset, -170);
}

}  // namespace
