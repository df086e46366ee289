/*
 * Fills the popup with the offer text and two buttons side by side. The left one opens the store
 * page and leaves the popup up; the right one hides it.
 */
#include "screens/pickaxes/buy_new_kirka_mobile_ad.h"

#include <string>

#include "core/settings.h"
#include "runtime/device.h"
#include "screens/common/trim.h"

namespace {

void open_store_page() {
    runtime::device().services().open_url(std::string(settings::kStoreUrl) + "?id=brastovel.oreholm");
}

/// Only Russian has words of its own for the two buttons.
Text worded(Text label, Text stand_in) {
    return text(label).empty() ? stand_in : label;
}

}  // namespace

void buy_new_kirka_mobile_ad::InitScreen() {
    add_veil();
    Screen& panel = add_layer({90, 130});
    add_window(panel, {.box = {0, 0, 460, 230}, .border = 5, .fill = colors::kParchment, .outline = colors::kTimber});
    panel.add_text({.box = {20, 16, 420, 124}, .text = Text::MobileVersionOffer, .size = 18});
    panel.add_button({.look = kLargeButton,
                      .at = {20, 150},
                      .label = worded(Text::GoToMobileVersion, Text::InstallNow),
                      .on_click = open_store_page});
    panel.add_button({.look = kLargeButton,
                      .at = {240, 150},
                      .label = worded(Text::KeepPlayingHere, Text::Close),
                      .on_click = [this] { hide(); }});
}
