/*
 * Builds the panel of changes over a veil. The veil and the OK button share one action, which
 * hides the popup and stores the current version.
 */
#include "screens/dialogs/whatsnew.h"

#include "core/main_param.h"
#include "screens/common/trim.h"

void Whatsnew::InitScreen() {
    const Action close = [this] { click_ok(); };
    add_veil(close);
    Screen& panel = add_layer({kPanel.x, kPanel.y});
    add_window(panel, {.box = {0, 0, 300, 265}, .fill = colors::kParchment, .outline = colors::kTimber});
    add_ribbon(panel, {150, 2}, Text::WhatsNewTitle, 20);
    add_card(panel, {16, 52, 268, 144});
    panel.add_text({.box = {34, 56, 240, 136}, .text = Text::WhatsNewList, .align = Align::Left});
    panel.add_button({.look = kGreenButton, .at = {72, 206}, .label = kOk, .on_click = close});
}

void Whatsnew::click_ok() {
    hide();
    // `Game_main::add_popups` stores the same value before it shows the popup, so on that path
    // nothing changes here.
    main_param::version = main_param::version_const;
}
