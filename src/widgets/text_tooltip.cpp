/*
 * Shows a hint box for whichever registered control the pointer is on. Register ties roll-over,
 * move and roll-out to open, follow and close, and currentTarget lets only the control that opened
 * the box move it. Init must have named the stage before a hint opens, since open and close both
 * go through stageLink.
 */
#include "widgets/text_tooltip.h"

#include "core/q.h"
#include "core/shell.h"
#include "runtime/display/tween.h"
#include "widgets/text_item.h"

using runtime::Point;
using runtime::Pointer;

namespace {

constexpr int kWidth = 200;
constexpr int kFontSize = 16;
constexpr int kPadding = 4;
constexpr runtime::Color kInk = 0xF5F5F5;

}  // namespace

TextTooltip::TextTooltip(int dx, int dy)
    : delta_{static_cast<double>(dx), static_cast<double>(dy)},
      field_({q::r(kWidth), 0}, "",
             {.typeface = Text_item::font(Text_item::Verdana),
              .size = q::r(kFontSize),
              .color = kInk,
              .vertical = runtime::VerticalAlign::Middle}) {
    takes_pointer = false;
    add_child(background_);
    add_child(field_);
}

// The flag is read once, here, so changing it later neither adds nor removes hints. The handlers
// copy the hint but refer to the target and this tooltip.
void TextTooltip::Register(runtime::Interactive& target, const std::string& hint) {
    if (Main::show_hint != 1) return;
    target.on(Pointer::RollOver, [this, &target, hint](Point pointer) { open(target, hint, pointer); });
    target.on(Pointer::RollOut, [this] { close(); });
    target.on(Pointer::Move, [this, &target](Point pointer) {
        if (currentTarget == &target) follow(pointer);
    });
}

void TextTooltip::open(runtime::Interactive& target, const std::string& hint, Point pointer) {
    runtime::tween::stop(*this);
    set_alpha(0);
    runtime::tween::to(*this, 1.5, {.alpha = 0.7, .delay = 0.78});
    stageLink->add_child(*this);
    follow(pointer);
    currentTarget = &target;
    showHint(hint);
    on_open.emit();
}

void TextTooltip::close() {
    stageLink->remove_child(*this);
    currentTarget = nullptr;
}

void TextTooltip::follow(Point pointer) {
    Point at = pointer + delta_;
    // With a dy of 10, a text 40 high and the pointer at 450, y starts at 460; 460 + 10 + 40
    // passes 480, so 60 comes off and the box lands at 400, above the pointer.
    if (at.y + delta_.y + field_.text_height() > stage_hei) at.y -= field_.text_height() + 2 * delta_.y;
    if (at.x + delta_.x + q::r(kWidth) > stage_wid) at.x -= q::r(kWidth) + 2 * delta_.x;
    set_position(at.x, at.y);
}

void TextTooltip::showHint(const std::string& hint) {
    field_.set_text(hint);
    field_.resize({q::r(kWidth), field_.text_height() + q::r(2 * kPadding)});
    const runtime::Rect box = field_.local_bounds();
    // The second fill covers all but the outermost pixel in black, which leaves the first as a
    // thin border.
    background_.set_fills({{box, kInk}, {{1, 1, box.width - 2, box.height - 2}, 0}});
}
