#pragma once

#include <vector>

#include "runtime/display/container.h"
#include "runtime/display/drawing.h"

namespace runtime {

/// The root of the display list, as large as the screen. Whatever runs the game, a window or a test, feeds it the
/// pointer and the frames, and draws what it has to show.
class Stage final : public Container {
public:
    explicit Stage(Size size);
    ~Stage() override;

    Size size() const { return size_; }
    /// What shows where nothing is drawn.
    Color background = 0;

    void pointer_move(Point at);
    void pointer_down(Point at);
    /// Also a click, when the target is the one that was pressed.
    void pointer_up(Point at);
    void pointer_leave();

    /// Steps the tweens to the device's elapsed time, then tells the frame's listeners.
    void frame();

    /// Brings drawing() up to date. False when it looks just as it did, so that nothing need be drawn.
    bool update_drawing();
    const Drawing& drawing() const { return drawing_; }

    Signal<> on_frame;
    Signal<> on_activate;
    Signal<> on_deactivate;
    Signal<> on_resize;
    Signal<> on_pointer_leave;

private:
    friend class DisplayObject;

    /// Drops every reference to an object that leaves the stage.
    void forget(const DisplayObject& object);
    void hover(Interactive* target);
    Interactive* hovered() const { return under_pointer_.empty() ? nullptr : under_pointer_.front(); }
    void bubble(Pointer event, Interactive* target) const;

    Size size_;
    bool changed_ = true;
    Drawing drawing_;
    Drawing next_drawing_;

    Point pointer_;
    /// The pointer's target, then each container above it.
    std::vector<Interactive*> under_pointer_;
    Interactive* pressed_ = nullptr;
};

}  // namespace runtime
