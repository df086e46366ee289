/*
 * Moves a test clock by hand and checks where tweened properties stand after each step.
 */
#include "runtime/display/tween.h"

#include <gtest/gtest.h>

#include "runtime/display/container.h"
#include "support/test_device.h"

namespace {

using namespace runtime;

class Tweening : public testing::Test {
protected:
    // The clock must move first, as `step` goes by the time it then finds.
    void pass(double ms) {
        device.pass(ms);
        tween::step();
    }

    TestDevice device;
    Container thing;
};

TEST_F(Tweening, EasesOutAndLandsExactly) {
    int offset = 0;
    tween::to(thing, 1, {.x = 100.1});
    tween::to(thing, offset, -34, 1);
    pass(500);
    // Half of the time covers 1 - 0.5² = 0.75 of the way.
    EXPECT_DOUBLE_EQ(thing.x(), 100.1 * 0.75);
    EXPECT_EQ(offset, -25);
    pass(517);
    EXPECT_EQ(thing.x(), 100.1);
    EXPECT_EQ(offset, -34);
}

TEST_F(Tweening, ADelayedTweenStartsFromWhereThePropertyThenIsAndTakesOnlyThatOver) {
    thing.set_alpha(0);
    tween::to(thing, 1, {.x = 100, .alpha = 1});
    tween::to(thing, 0.2, {.alpha = 0, .delay = 0.5});
    pass(500);
    EXPECT_DOUBLE_EQ(thing.alpha(), 0.75);
    pass(100);
    // Starts from 0.75, not from 1, and is half done after 100 of its 200 ms, so a quarter of that
    // is left.
    EXPECT_DOUBLE_EQ(thing.alpha(), 0.75 * 0.25);
    pass(400);
    EXPECT_EQ(thing.alpha(), 0);
    EXPECT_EQ(thing.x(), 100);
}

TEST_F(Tweening, AfterALongGapTheLastToStartWins) {
    tween::to(thing, 0.2, {.x = 0, .delay = 0.6});
    tween::to(thing, 5, {.x = 20});
    // Both tweens are over within this one step. The delayed one started later, at 0.6 s, so its
    // value stays.
    pass(60'000);
    EXPECT_EQ(thing.x(), 0);
}

TEST_F(Tweening, StoppingEndsRunningAndWaitingTweensOfThatTargetAlone) {
    Container other;
    tween::to(thing, 1, {.x = 100});
    tween::to(thing, 1, {.y = 100, .delay = 1});
    tween::to(other, 1, {.x = 100});
    {
        // Destroyed while its tween is running; the steps below must cope with that.
        Container gone;
        tween::to(gone, 1, {.x = 100});
    }
    pass(500);
    tween::stop(thing);
    pass(5000);
    EXPECT_EQ((Point{thing.x(), thing.y()}), (Point{75, 0}));
    EXPECT_EQ(other.x(), 100);
}

}  // namespace
