/*
 * Carries the state that display objects share: their link to a parent and a stage, their placing
 * and their visibility. Transforms and visibility are worked out by climbing the parents on each
 * call, so nothing cached can go stale. Changes end in changed(), which flags the stage.
 */
#include "runtime/display/display_object.h"

#include "runtime/display/stage.h"
#include "runtime/display/tween.h"

namespace runtime {

DisplayObject::~DisplayObject() {
    tween::stop(*this);
    if (parent_ != nullptr) parent_->remove_child(*this);
}

void DisplayObject::set_visible(bool visible) {
    if (visible_ == visible) return;
    // changed() ignores hidden objects, so the call before the switch catches hiding and the one
    // after it catches showing.
    changed();
    visible_ = visible;
    changed();
}

void DisplayObject::set_width(double width) {
    const double natural = local_bounds().width;
    // A natural width of 40 set to 100 gives a scale of 2.5. An empty object keeps its scale, as
    // there is nothing to divide by.
    if (natural > 0) set_scale_x(width / natural);
}

void DisplayObject::set_height(double height) {
    const double natural = local_bounds().height;
    if (natural > 0) set_scale_y(height / natural);
}

Transform DisplayObject::to_stage() const {
    return parent_ != nullptr ? parent_->to_stage().around(transform_) : transform_;
}

bool DisplayObject::shown() const {
    for (const DisplayObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->visible_) return false;
    }
    return stage_ != nullptr;
}

void DisplayObject::changed() const {
    if (stage_ != nullptr && !stage_->changed_ && shown()) stage_->changed_ = true;
}

void DisplayObject::enter(Stage* stage) {
    // The old stage drops its pointers to the object before the link to it is lost.
    if (stage_ != nullptr) stage_->forget(*this);
    stage_ = stage;
    if (stage != nullptr) added_to_stage();
}

}  // namespace runtime
