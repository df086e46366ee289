/*
 * Places popup layers by the 640-unit band and not by the popup's own origin.
 */
#include "screens/common/popup.h"

#include "core/shell.h"

Screen& Popup::add_layer(Point at) {
    // The band's left edge is a stage position, so the sum is converted to this popup's
    // coordinates. That happens once: the popup must already be in its place.
    return add_at(to_local(Point{static_cast<double>(Main::x640), 0} + in_pixels(at)), keep<Screen>());
}

Screen& Popup::add_panel(std::string_view picture, Point at) {
    Screen& panel = add_layer(at);
    panel.add_image(picture);
    return panel;
}

void Popup::add_foot_button(Screen& panel, const Wording& label, const Action& on_click) {
    panel.add_button({.look = kSmallButton, .at = {105, 212}, .label = label, .on_click = on_click});
}
