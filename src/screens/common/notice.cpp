/*
 * Builds the veil, the panel and the button in that order, so each lies above the last. The
 * setters need the notice to be built, and set_footnote() also needs has_footnote.
 */
#include "screens/common/notice.h"

void Notice::InitScreen() {
    // An empty action leaves a veil that only swallows taps.
    add_veil(settings_.veil_closes ? Action([this] { click_ok(); }) : Action());
    Screen& panel = add_panel();

    // A picture takes precedence: the message then ends at 22 + 74 = 96, where the picture begins.
    const double message_height = !settings_.picture.empty() ? 74 : settings_.has_footnote ? 110 : 180;
    text_1 = &panel.add_text({.box = {24, 22, 252, message_height}, .text = settings_.message, .size = 18});
    if (!settings_.picture.empty()) panel.add_image_in(settings_.picture, {95, 96, 110, 110});
    if (settings_.has_footnote) footnote_ = &panel.add_text({.box = {24, 126, 252, 50}, .size = 30});
    add_foot_button(panel, kOk, [this] { click_ok(); });
}

void Notice::click_ok() {
    // Hiding comes first, so on_ok may show this notice again.
    hide();
    if (settings_.on_ok) settings_.on_ok();
}
