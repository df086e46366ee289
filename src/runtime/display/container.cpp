/*
 * Keeps the tree of display objects and walks it for bounds, pointer targets and drawing. Adding
 * or removing a child updates its parent link, carries the stage through its whole subtree and
 * marks the stage for redrawing. Hit testing goes from the top child down and turns points into
 * child coordinates, while drawing goes from the bottom up and combines transform, alpha and clip.
 */
#include "runtime/display/container.h"

#include <algorithm>

#include "runtime/display/drawing.h"
#include "runtime/display/text_field.h"

namespace runtime {

void Interactive::on(Pointer event, std::function<void(Point)> listener) {
    // The signals are made with the first listener, so emit() does nothing on an object that has
    // none.
    if (!signals_) signals_ = std::make_unique<Signals>();
    (*signals_)[static_cast<std::size_t>(event)].add(std::move(listener));
}

void Interactive::on(Pointer event, std::function<void()> listener) {
    on(event, [listener = std::move(listener)](Point) { listener(); });
}

void Interactive::emit(Pointer event, Point on_stage) const {
    if (signals_) (*signals_)[static_cast<std::size_t>(event)].emit(on_stage);
}

Container::~Container() {
    while (!children_.empty()) remove_child(*children_.back());
}

void Container::add_child(DisplayObject& child) {
    if (child.parent_ != nullptr) child.parent_->remove_child(child);
    children_.push_back(&child);
    child.parent_ = this;
    if (stage() != nullptr) child.enter(stage());
    // This follows enter(), because changed() marks nothing while the child has no stage.
    child.changed();
}

void Container::remove_child(DisplayObject& child) {
    if (child.parent_ != this) return;
    // The stage must be marked while the child is still attached to it, for afterwards changed()
    // has no stage to reach.
    child.changed();
    if (child.stage_ != nullptr) child.enter(nullptr);
    std::erase(children_, &child);
    child.parent_ = nullptr;
}

void Container::enter(Stage* stage) {
    // Children that added_to_stage() makes enter by themselves.
    const std::vector<DisplayObject*> present = children_;
    Interactive::enter(stage);
    // With a null stage the same walk takes the whole subtree off it.
    for (DisplayObject* child : present) child->enter(stage);
}

Rect Container::local_bounds() const {
    if (clip_) return *clip_;
    Rect bounds;
    for (const DisplayObject* child : children_) bounds = bounds.united(child->transform_.apply(child->local_bounds()));
    return bounds;
}

Interactive* Container::target_at(Point local) {
    if (clip_ && !clip_->contains(local)) return nullptr;
    bool on_own_picture = false;
    for (auto at = children_.rbegin(); at != children_.rend(); ++at) {
        DisplayObject& child = **at;
        // A zero scale has no inverse, so no point could be turned into the child's coordinates.
        if (!child.visible_ || child.scale_x() == 0 || child.scale_y() == 0) continue;
        const Point in_child = child.transform_.invert(local);
        if (auto* interactive = dynamic_cast<Interactive*>(&child)) {
            if (!interactive->takes_pointer) continue;
            if (Interactive* target = interactive->target_at(in_child)) return target;
        } else if (dynamic_cast<TextField*>(&child) == nullptr && child.local_bounds().contains(in_child)) {
            // A hit on a picture is only remembered, since an interactive child further down may
            // still take the pointer. Text fields never count as a hit.
            on_own_picture = true;
        }
    }
    return on_own_picture ? this : nullptr;
}

void Container::draw(Drawing& drawing, const Placing& placing) const {
    // Clips can only narrow on the way down, as each container intersects its own with the one it
    // was given.
    const Rect clip = clip_ ? placing.clip.intersection(placing.transform.apply(*clip_).rounded()) : placing.clip;
    if (clip.empty()) return;
    for (const DisplayObject* child : children_) {
        if (!child->visible_ || child->alpha_ <= 0 || child->scale_x() <= 0 || child->scale_y() <= 0) continue;
        // Alphas multiply, so a child at 0.5 in a container at 0.5 is drawn at 0.25.
        child->draw(drawing, {placing.transform.around(child->transform_), placing.alpha * child->alpha_, clip});
    }
}

}  // namespace runtime
