/*
 * Sends pointer events in stage coordinates through a small display tree and checks who receives
 * them. Listeners on the scene, the panel and both buttons append their names to one list, so the
 * list shows both the target of a click and the order in which it bubbles up through the parents.
 */
#include <gmock/gmock.h>

#include "runtime/display/button.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"

namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::IsEmpty;

// It has a size but no pixel bytes, as these tests need only its extent.
Bitmap::Data square(int side) {
    return std::make_shared<const Picture>(Bytes{}, Size{side, side});
}

/// A backdrop of 100 pixels in a panel, over a button of 200 in the scene; the panel has a button of 20 of its own.
class Pointing : public testing::Test {
protected:
    // Later children lie above earlier ones, so the panel covers the low button and the button
    // covers the backdrop.
    Pointing() {
        stage.add_child(scene);
        scene.add_child(low_button);
        scene.add_child(panel);
        panel.add_child(backdrop);
        panel.add_child(button);
        for (const auto& [object, name] : {std::pair<Interactive*, const char*>{&scene, "scene"},
                                           {&panel, "panel"},
                                           {&low_button, "low"},
                                           {&button, "button"}}) {
            object->on(Pointer::Click, [this, word = name] { clicked.emplace_back(word); });
        }
    }

    // Empties the list as it returns it, so that each tap is judged alone.
    std::vector<std::string> tap(Point at) {
        stage.pointer_down(at);
        stage.pointer_up(at);
        return std::exchange(clicked, {});
    }

    Stage stage{{400, 400}};
    Container scene;
    Container panel;
    Button low_button{{.hit_area = square(200)}};
    Bitmap backdrop{square(100)};
    // Must be declared before `button`, which is built from it.
    Button::Pictures pictures{square(20), square(20), square(20), square(20)};
    Button button{pictures};
    std::vector<std::string> clicked;
};

TEST_F(Pointing, ClickBubblesAndABackdropShieldsLowerContainers) {
    EXPECT_THAT(tap({10, 10}), ElementsAre("button", "panel", "scene"));
    // The low button reaches this point too, but the backdrop makes the panel the target.
    EXPECT_THAT(tap({50, 50}), ElementsAre("panel", "scene"));
    EXPECT_THAT(tap({150, 150}), ElementsAre("low", "scene"));
    EXPECT_THAT(tap({300, 300}), IsEmpty());
}

TEST_F(Pointing, PicturesAndTextsAboveAButtonDoNotBlockIt) {
    Bitmap icon(square(20));
    TextField label({200, 200}, "label", {});
    panel.add_child(icon);
    panel.add_child(label);
    EXPECT_THAT(tap({10, 10}), ElementsAre("button", "panel", "scene"));
    // The label spans this point as well, yet text does not shield what lies below as the backdrop
    // does.
    EXPECT_THAT(tap({150, 150}), ElementsAre("low", "scene"));
}

TEST_F(Pointing, HiddenClippedAndCollapsedThingsTakeNothingButTransparentOnesDo) {
    panel.set_alpha(0);
    EXPECT_THAT(tap({10, 10}), ElementsAre("button", "panel", "scene"));
    panel.set_clip({5, 5, 95, 95});
    // Outside the clip the whole panel is passed over, button and backdrop alike, and the low
    // button is hit.
    EXPECT_THAT(tap({2, 2}), ElementsAre("low", "scene"));
    button.set_visible(false);
    EXPECT_THAT(tap({10, 10}), ElementsAre("panel", "scene"));
    panel.set_width(0);
    EXPECT_THAT(tap({10, 10}), ElementsAre("low", "scene"));
}

TEST_F(Pointing, TargetsFollowMovesScalesAndTurns) {
    panel.set_position(300, 300);
    panel.set_scale_x(2);
    panel.set_scale_y(2);
    panel.set_rotation(90);
    // Relative to the panel this is (-35, 35). Undoing the turn gives (35, 35) and undoing the
    // scale (17.5, 17.5), inside the button's 20.
    EXPECT_THAT(tap({265, 335}), ElementsAre("button", "panel", "scene"));
    // Without the turn this point would hit the button.
    EXPECT_THAT(tap({335, 335}), IsEmpty());
}

TEST_F(Pointing, OnlyAPressAndReleaseOnOneTargetIsAClick) {
    // Three presses that must not count: released over another target, interrupted by the pointer
    // leaving, and released after the target was hidden. The list is checked once for all of them.
    stage.pointer_down({10, 10});
    stage.pointer_up({50, 50});

    stage.pointer_down({10, 10});
    stage.pointer_leave();
    stage.pointer_up({10, 10});

    stage.pointer_down({10, 10});
    button.set_visible(false);
    stage.pointer_up({10, 10});
    EXPECT_THAT(clicked, IsEmpty());
}

TEST_F(Pointing, ButtonShowsItsStateAndRollsOverOnce) {
    int overs = 0;
    int outs = 0;
    panel.on(Pointer::RollOver, [&] { ++overs; });
    panel.on(Pointer::RollOut, [&] { ++outs; });

    stage.pointer_move({10, 10});
    EXPECT_EQ(button.showing(), pictures.over);
    stage.pointer_down({10, 10});
    EXPECT_EQ(button.showing(), pictures.down);
    // From the button to the backdrop the pointer stays within the panel, so the panel sees
    // neither a roll-out nor a second roll-over.
    stage.pointer_move({50, 50});
    EXPECT_EQ(button.showing(), pictures.up);
    EXPECT_EQ(std::pair(overs, outs), std::pair(1, 0));
    stage.pointer_move({150, 150});
    EXPECT_EQ(std::pair(overs, outs), std::pair(1, 1));
}

}  // namespace
