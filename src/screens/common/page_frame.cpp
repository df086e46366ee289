/*
 * Builds the common parts of a page straight into the page given, which then owns them. The fields
 * of the returned frame are evaluated in order, so the panel is added before the cross and lies
 * beneath it.
 */
#include "screens/common/page_frame.h"

namespace {

constexpr Rect kCaption{kPage.x + 55, kPage.y + 10, kPage.width - 110, 40};
constexpr Rect kTwoLineCaption{kCaption.x, kCaption.y + 4, kCaption.width, 44};

}  // namespace

PageFrame add_page_frame(Screen& page, const Wording& caption, const Action& on_close) {
    return {
        .caption = add_page_panel(page, caption),
        .cross = page.add_button({.look = kCross, .at = {kPage.x, kPage.y}, .on_click = on_close}),
    };
}

runtime::TextField& add_page_panel(Screen& page, const Wording& caption) {
    page.add_image("fon3_4", {kPage.x, kPage.y});
    // A '\r' marks a second line. Box and size are chosen only here, so a caption set later should
    // have as many lines.
    const bool two_lines = caption.value.find('\r') != std::string::npos;
    return page.add_text({.box = two_lines ? kTwoLineCaption : kCaption, .text = caption, .size = two_lines ? 16 : 22});
}
