/*
 * Turns pointer events into an offset, `pos`, and has the subclass lay its rows out from it. A
 * press records where it fell, and moves past the threshold shift `pos`. One static pointer,
 * `held`, names the list being dragged, so at most one list follows the pointer at a time.
 */
#include "screens/common/drag_list.h"

#include <algorithm>
#include <cmath>

#include "core/q.h"
#include "core/shell.h"
#include "runtime/display/tween.h"

using runtime::Pointer;

namespace {

constexpr double kDragThresholdPixels = 10;

}  // namespace

DragList::~DragList() {
    // `held` would otherwise keep the address of a dead list, and a new list at that address could
    // pass for the held one.
    if (held == this) release_all();
}

void DragList::InitScreen() {
    // Added before the rows, so it lies behind them and catches presses in the gaps.
    add_child(g_fon);
    set_view_height(settings_.height);
    on(Pointer::Down, [this](Point pointer) { press(pointer); });
    on(Pointer::Move, [this](Point pointer) { move(pointer); });
    on(Pointer::Up, release_all);
    add_rows();
    repos();
}

void DragList::set_view_height(int height) {
    settings_.height = height;
    const int hit_width = settings_.hit_width > 0 ? settings_.hit_width : settings_.width;
    set_clip(Rect::of({q::r(settings_.width), q::r(height)}));
    g_fon.set_fills({{Rect::of({q::r(hit_width), q::r(height)}), colors::kWhite, settings_.tint}});
}

void DragList::scroll_to(int offset) {
    pos = offset;
    repos();
}

void DragList::glide_to(int offset, double seconds) {
    runtime::tween::to(*this, pos, offset, seconds);
}

Action DragList::guarded(Action action) const {
    return [this, action = std::move(action)] {
        if (!dragged()) action();
    };
}

void DragList::clamp_offset() {
    // With a view of 300 and content of 500 the end is -200, so -250 becomes -200. With content of
    // 200 the end is +100, and taking the minimum with 0 last keeps short content at its start.
    pos = std::min(std::max(pos, end_offset()), 0);
}

double DragList::along_axis(Point pointer) const {
    const Point local = to_local(pointer);
    return settings_.axis == Axis::Down ? local.y : local.x;
}

void DragList::press(Point pointer) {
    held = this;
    // Cleared here and not on release, so that guarded() can still tell a drag after the pointer
    // is up.
    mouse_mode_10px = false;
    old_mouse_pos = along_axis(pointer);
    // Main::scale turns pixels into design units. At a scale of 0.5, a press at 200 with `pos` -30
    // stores 130; a move to 180 then gives 90 - 130 = -40.
    grab_point_ = old_mouse_pos * Main::scale - pos;
}

void DragList::move(Point pointer) {
    if (held != this) return;
    if (std::abs(along_axis(pointer) - old_mouse_pos) > kDragThresholdPixels) mouse_mode_10px = true;
    // Content that fits does not scroll, but the flag above is set all the same, so a guarded row
    // still ignores the swipe.
    if (!mouse_mode_10px || end_offset() >= 0) return;

    pos = runtime::to_int(runtime::round_half_up(along_axis(pointer) * Main::scale - grab_point_));
    clamp_offset();
    // Lays out at most once for each value of Main::tick_ef, however many moves arrive; `pos`
    // itself follows them all.
    if (std::exchange(tick_ef_old, Main::tick_ef) != Main::tick_ef) repos();
}
