/*
 * Makes, places and owns the display objects of a screen. The add functions create an object
 * through keep(), which ties its life to the screen, then convert its box from design units to
 * device pixels and append it to the display list. Subclasses add their contents in InitScreen(),
 * or in the constructor if callers need them sooner, as LabelledButton does.
 */
#include "screens/common/screen.h"

#include <algorithm>

#include "core/q.h"
#include "core/shell.h"
#include "widgets/uni_dark_fon.h"

namespace {

/// The strip along a button's foot that is its lip, not its face; and how far the face sinks when pressed.
constexpr int kButtonLip = 5;
constexpr int kButtonTravel = 2;

runtime::Size size_in_pixels(const Rect& box) {
    return {q::r(box.width), q::r(box.height)};
}

}  // namespace

// Frees the newest first, so that something built on an earlier object goes before it.
Screen::~Screen() {
    while (!owned_.empty()) owned_.pop_back();
}

void Screen::added_to_stage() {
    // The flag is set before InitScreen() runs, so coming onto the stage again does not build the
    // contents twice.
    if (!std::exchange(built_, true)) InitScreen();
}

Point Screen::in_pixels(Point units) {
    return {static_cast<double>(q::r(units.x)), static_cast<double>(q::r(units.y))};
}

Rect Screen::in_pixels(const Rect& units) {
    const Point corner = in_pixels(Point{units.x, units.y});
    // Corner and size are rounded separately, so boxes of equal size stay equal wherever they
    // stand.
    return Rect::between(corner, corner + in_pixels(Point{units.width, units.height}));
}

void Screen::place(Point at) {
    set_position(q::r(at.x), q::r(at.y));
}

Uni_image& Screen::add_image(std::string_view picture, Point at) {
    auto& image = keep<Uni_image>(picture);
    // The image is given its place in design units, unlike the objects that go through add_at().
    image.set_x(at.x);
    image.set_y(at.y);
    add_child(image.g());
    return image;
}

Uni_image& Screen::add_image_in(std::string_view picture, const Rect& box) {
    Uni_image& image = add_image(picture, {box.x, box.y});
    image.g().set_width(q::r(box.width));
    image.g().set_height(q::r(box.height));
    return image;
}

runtime::TextField& Screen::add_text(const TextSettings& settings) {
    const runtime::Size size = size_in_pixels(settings.box);
    // The wrapper is what the screen keeps; the field returned is a part of it and lives as long.
    auto& field = keep<Uni_core_text>(size.width, size.height, settings.text.value).text;
    runtime::TextFormat format = field.format();
    format.size = q::r(settings.size);
    // In whole pixels: a size of 24 may shrink to 16.
    format.smallest_size = format.size * 2 / 3;
    format.color = settings.color;
    format.align = settings.align;
    format.vertical = settings.vertical;
    // The edge grows with the letters: 24 pixels give 29 / 11 = 2, and small sizes still get 1.
    format.outline = settings.outlined ? std::max(1, (format.size + 5) / 11) : 0;
    format.outline_color = colors::kOutline;
    field.set_format(format);
    field.resize(size);
    return add_at(in_pixels(Point{settings.box.x, settings.box.y}), field);
}

LabelledButton& Screen::add_button(const ButtonSettings& settings) {
    return add<LabelledButton>(settings.at, settings);
}

Uni_quad& Screen::add_frame(const FrameSettings& settings) {
    auto& frame =
        keep<Uni_quad>(settings.box.width, settings.box.height, settings.border, settings.outline, settings.fill);
    frame.set_x(settings.box.x);
    frame.set_y(settings.box.y);
    add_child(frame.quad1);
    return frame;
}

runtime::Shape& Screen::add_tint(const Rect& box, Color color, double opacity) {
    auto& tint = add<runtime::Shape>({box.x, box.y});
    tint.set_fills({{Rect::of(size_in_pixels(box)), color, opacity}});
    return tint;
}

TapArea& Screen::add_tap_area(const Rect& box, Action on_tap) {
    auto& area = add<TapArea>({box.x, box.y}, size_in_pixels(box));
    if (on_tap) area.on(runtime::Pointer::Click, std::move(on_tap));
    return area;
}

TapArea& Screen::add_veil(Action on_tap, double fill_opacity) {
    TapArea& veil = keep<Uni_dark_fon>(*this, fill_opacity, 0).fon;
    veil.set_alpha(Uni_dark_fon::kAlpha);
    if (on_tap) veil.on(runtime::Pointer::Click, std::move(on_tap));
    // The stage's corner in this screen's coordinates, taken once, so the screen must be in its
    // place by now. Add the veil before whatever has to stay bright and take taps.
    return add_at(to_local({0, 0}), veil);
}

LabelledButton::LabelledButton(const ButtonSettings& settings)
    : button_(&keep<Uni_button>(settings.look.up, settings.look.over, settings.look.down)) {
    add_child(button_->g());
    if (settings.on_click) button_->click_up(settings.on_click);

    const double margin = settings.look.label_margin;
    // The picture's size comes in device pixels and is turned back into design units, because
    // add_text() expects those. A face 100 wide with a margin of 10 leaves 80 for the label.
    const double width = runtime::round_half_up(button_->g().width() * Main::scale);
    const double height = runtime::round_half_up(button_->g().height() * Main::scale);
    label_ = &add_text({
        .box = {margin, 1, width - 2 * margin, height - kButtonLip},
        .text = settings.label,
        .size = settings.label_size > 0 ? settings.label_size : settings.look.label_size,
        .color = colors::kWhite,
    });
    // Without a pressed picture the face does not sink, so the label stays still too.
    if (settings.look.down.empty()) return;
    // Moves the label relative to where it is, so an owner may shift it freely. Each press has to
    // be matched by one release, or the label would drift.
    button_->g().on_pressed.add(
        [this](bool down) { label_->set_y(label_->y() + (down ? 1 : -1) * q::r(kButtonTravel)); });
}
