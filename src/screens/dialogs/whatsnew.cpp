#include "screens/dialogs/whatsnew.h"

#include "core/main_param.h"

void Whatsnew::InitScreen() {
    const Action close = [this] { click_ok(); };
    add_veil(close);
    Screen& panel = add_layer({kPanel.x, kPanel.y});
    panel.add_frame({.box = {0, 0, 300, 265}, .fill = colors::kParchment, .outline = colors::kTimber});
    panel.add_text({.box = {16, 8, 268, 40}, .text = Text::WhatsNewTitle, .size = 20});
    panel.add_frame({.box = {16, 52, 268, 144}, .fill = colors::kCream, .outline = colors::kDarkSand});
    panel.add_text({.box = {34, 56, 240, 136}, .text = Text::WhatsNewList, .align = Align::Left});
    panel.add_button({.look = kGreenButton, .at = {72, 210}, .label = kOk, .on_click = close});
}

void Whatsnew::click_ok() {
    hide();
    main_param::version = main_param::version_const;
}
