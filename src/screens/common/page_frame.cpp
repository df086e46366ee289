#include "screens/common/page_frame.h"

namespace {

constexpr Rect kCaption{kPage.x + 55, kPage.y + 10, kPage.width - 110, 40};

}  // namespace

PageFrame add_page_frame(Screen& page, const Wording& caption, const Action& on_close) {
    page.add_image("fon3_4", {kPage.x, kPage.y});
    const bool two_lines = caption.value.find('\r') != std::string::npos;
    const PageFrame frame{
        .caption = page.add_text({.box = kCaption, .text = caption, .size = two_lines ? 16 : 22}),
        .cross = page.add_button({.look = kCross, .at = {kPage.x, kPage.y}, .on_click = on_close}),
    };
    frame.cross.set_visible(on_close != nullptr);
    return frame;
}
