/*
 * Builds a button from named or ready pictures, passes pointer events to handlers and keeps an
 * optional label aligned with it. Each click and move overload ends in listen, which turns the
 * stage point into a local one and drops it where the mask does not allow it. The handlers capture
 * this, so the object must stay at its address once one is registered.
 */
#include "widgets/uni_button.h"

#include <utility>

#include "core/shell.h"
#include "widgets/assets.h"

using runtime::Point;
using runtime::Pointer;

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

// The up picture also serves as hit area and stands in for a state without a name. With three
// names, the hover picture is used only while Main::analytics_on is 0.
runtime::Button::Pictures state_pictures(std::string_view first, std::string_view second, std::string_view third) {
    const runtime::Bitmap::Data up = Assets::get_bitmap_data(first);
    const bool hovers = !second.empty() && (third.empty() || Main::analytics_on == 0);
    return {
        .up = up,
        .over = hovers ? Assets::get_bitmap_data(second) : up,
        .down = third.empty() ? up : Assets::get_bitmap_data(third),
        .hit_area = up,
    };
}

}  // namespace

Uni_button::Uni_button(std::string_view texture1, std::string_view texture2, std::string_view texture3,
                       std::string_view mask)
    : button_f_(state_pictures(texture1, texture2, texture3)) {
    button_f_.name = texture1;
    if (mask.empty()) return;
    const runtime::Bitmap::Data picture = Assets::get_bitmap_data(mask);
    // A named mask that has no picture still sets mask_, so the button does not count as unmasked.
    mask_ = picture ? picture->pixels() : runtime::Image();
}

Uni_button::Uni_button(const runtime::Bitmap::Data& b1, const runtime::Bitmap::Data& b2,
                       const runtime::Bitmap::Data& b3)
    : button_f_({.up = b1, .over = b2 ? b2 : b1, .down = b3 ? b3 : b1, .hit_area = b1}) {}

void Uni_button::set_x(double pixels) {
    x_ = runtime::to_int(pixels);
    button_f_.set_x(x_);
    if (label_) label_->set_x(x_);
}

void Uni_button::set_y(double pixels) {
    y_ = runtime::to_int(pixels);
    button_f_.set_y(y_);
    // The offset from make_text is applied again on each move: y 100 with an offset of 5 puts the
    // label at 105.
    if (label_) label_->set_y(y_ + delta_y_);
}

void Uni_button::set_visible(bool visible) {
    button_f_.set_visible(visible);
    if (label_) label_->text.set_visible(visible);
}

void Uni_button::click_up(Action action) {
    listen(Pointer::Click, [action = std::move(action)](Point) { action(); });
}

void Uni_button::click_up(NumberedAction action) {
    // nomer is read when the event arrives, not at registration, so it may be set afterwards.
    // Until then the handler receives -9999.
    click_up([this, action = std::move(action)] { action(nomer); });
}

void Uni_button::click_down(Action action) {
    listen(Pointer::Down, [action = std::move(action)](Point) { action(); });
}

void Uni_button::click_down(NumberedAction action) {
    click_down([this, action = std::move(action)] { action(nomer); });
}

void Uni_button::click_down(PointAction action) {
    listen(Pointer::Down, std::move(action));
}

void Uni_button::mouse_move(Action action) {
    listen(Pointer::Move, [action = std::move(action)](Point) { action(); });
}

void Uni_button::mouse_move(PointAction action) {
    listen(Pointer::Move, std::move(action));
}

void Uni_button::listen(Pointer event, PointAction action) {
    button_f_.on(event, [this, action = std::move(action)](Point on_stage) {
        const Point local = button_f_.to_local(on_stage);
        if (mask_allows(local)) action(local);
    });
}

bool Uni_button::mask_allows(Point local) const {
    if (!mask_) return true;
    // The bounds test comes first, so at() is not asked for a pixel outside the picture. The match
    // is exact: 0xFF010101, a near black, is refused.
    return runtime::Rect::of(mask_->size).contains(local) &&
           mask_->at(runtime::to_int(local.x), runtime::to_int(local.y)) == kOpaqueBlack;
}

void Uni_button::make_text(std::string_view text, int size, runtime::Color color, double delta_y) {
    delta_y_ = delta_y;
    // Destroys an earlier label along with its text field. Until this has run, text() throws,
    // because label_ is empty.
    label_.emplace(runtime::to_int(button_f_.width()), runtime::to_int(button_f_.height()), text, size, color);
    label_->set_x(button_f_.x());
    label_->set_y(button_f_.y() + delta_y_);
}
