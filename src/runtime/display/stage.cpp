/*
 * Turns raw pointer input into events on the display tree, and the tree into a drawing for each
 * frame. Each pointer call finds the target, updates the chain of objects under the pointer
 * through hover(), then sends its event up the parents. Objects that leave the stage are struck
 * from that shared state by forget(). Changes only raise a flag, which update_drawing() reads and
 * clears.
 */
#include "runtime/display/stage.h"

#include <algorithm>

#include "runtime/display/tween.h"

namespace runtime {
namespace {

bool holds(const std::vector<Interactive*>& chain, const Interactive* object) {
    return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

Stage::Stage(Size size) : size_(size) {
    // The root is its own stage, which is how children added to it find one to enter.
    stage_ = this;
}

// Children must leave while under_pointer_ still exists, because forget() touches it for each of
// them. Container's destructor would come too late.
Stage::~Stage() {
    while (!children().empty()) remove_child(*children().back());
    stage_ = nullptr;
}

void Stage::pointer_move(Point at) {
    pointer_ = at;
    hover(target_at(at));
    bubble(Pointer::Move, hovered());
}

void Stage::pointer_down(Point at) {
    pointer_ = at;
    // Set before hover(), which compares the target with it to show the pressed look.
    pressed_ = target_at(at);
    hover(pressed_);
    bubble(Pointer::Down, pressed_);
}

void Stage::pointer_up(Point at) {
    pointer_ = at;
    Interactive* target = target_at(at);
    // A click needs press and release on the same target. Two misses are equal as well, but
    // bubble() does nothing with null. Clearing pressed_ here lets hover() show the target as
    // released.
    const bool click = std::exchange(pressed_, nullptr) == target;
    hover(target);
    // A release over nothing still reaches listeners on the stage itself.
    bubble(Pointer::Up, target != nullptr ? target : this);
    if (click) bubble(Pointer::Click, target);
}

void Stage::pointer_leave() {
    pressed_ = nullptr;
    hover(nullptr);
    on_pointer_leave.emit();
}

void Stage::hover(Interactive* target) {
    if (Interactive* before = hovered(); before != nullptr && before != target) before->show_pointer(false, false);
    // This comes before the early return, since a press or release changes the look without
    // changing the target.
    if (target != nullptr) target->show_pointer(true, target == pressed_);
    if (target == hovered()) return;

    std::vector<Interactive*> entered;
    for (Interactive* object = target; object != nullptr; object = object->parent()) entered.push_back(object);
    const std::vector<Interactive*> left = std::exchange(under_pointer_, entered);
    for (const Interactive* object : left) {
        // Moving between two buttons in one panel emits for the buttons alone, as the panel is in
        // both chains.
        if (!holds(entered, object)) object->emit(Pointer::RollOut, pointer_);
    }
    for (const Interactive* object : entered) {
        if (!holds(left, object)) object->emit(Pointer::RollOver, pointer_);
    }
}

void Stage::bubble(Pointer event, Interactive* target) const {
    for (const Interactive* object = target; object != nullptr; object = object->parent())
        object->emit(event, pointer_);
}

void Stage::forget(const DisplayObject& object) {
    std::erase(under_pointer_, &object);
    if (pressed_ == &object) pressed_ = nullptr;
}

void Stage::frame() {
    // Tweens step first, so frame listeners see this frame's values.
    tween::step();
    on_frame.emit();
}

bool Stage::update_drawing() {
    if (!std::exchange(changed_, false)) return false;
    draw(next_drawing_, {.clip = Rect::of(size_)});
    // A marked stage may still draw the same, for example after a move too small to shift a whole
    // pixel.
    const bool differs = next_drawing_ != drawing_;
    std::swap(drawing_, next_drawing_);
    // After the swap this holds the old frame. It must be empty before the next draw() appends to
    // it.
    next_drawing_.clear();
    return differs;
}

}  // namespace runtime
