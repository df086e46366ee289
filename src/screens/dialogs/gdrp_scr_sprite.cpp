/*
 * Builds a consent page of backdrop, panel, message board and three buttons. Two buttons only open
 * a web page and leave the screen up; the third hides it and reports consent to the device
 * services. Positions assume the 800-unit band in which `Game_main::show_gdrp` places the screen,
 * so the board, its texts and the buttons are centred on x 400.
 */
#include "screens/dialogs/gdrp_scr_sprite.h"

#include "core/settings.h"
#include "runtime/device.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"

namespace {

constexpr const char* kMessage =
    "TO CONTINUE PLAYING, YOU NEED TO CONFIRM THAT YOU AGREE TO OUR TERMS OF SERVICE AND HAVE READ OUR PRIVACY POLICY.";

// Borrows the menu button's pictures and margin, but with letters of 14 instead of 24 for the
// longer captions.
constexpr ButtonLook kLinkButton{kMenuButton.up, kMenuButton.over, kMenuButton.down, 14, kMenuButton.label_margin};
// The plain picture also serves as the hover picture, so pointing at the button changes nothing.
constexpr ButtonLook kAcceptButton{kLitWideButton.up, kLitWideButton.up, kLitWideButton.down, 20};

}  // namespace

void gdrp_scr_sprite::InitScreen() {
    add_image("preloader_fon", {-pictures::kSceneOverhang, 0});
    add_image("fon_2scr", {182, 60});
    add_message();
    add_buttons();
}

void gdrp_scr_sprite::add_message() {
    // White letters need something darker under them than the parchment.
    constexpr Rect kBoard{215, 80, 370, 110};
    // The board's centre is 215 + 370 / 2 = 400, and both text boxes share it.
    add_frame({.box = kBoard, .fill = colors::kDarkTimber, .outline = colors::kOutline});
    add_card_trim(*this, kBoard);
    add_text({.box = {300, 82, 200, 40}, .text = "UPDATED TERMS", .size = 20, .color = colors::kWhite});
    add_text({.box = {225, 116, 350, 70}, .text = kMessage, .size = 14, .color = colors::kWhite});
}

void gdrp_scr_sprite::add_buttons() {
    // The link handlers are static and need no `this`, so they are passed as they are.
    add_button({.look = kLinkButton, .at = {300, 200}, .label = "TERMS OF SERVICE", .on_click = button1_click});
    add_button({.look = kLinkButton, .at = {300, 260}, .label = "PRIVACY POLICY", .on_click = button2_click});
    add_button({.look = kAcceptButton, .at = {307, 320}, .label = "ACCEPT", .on_click = [this] { button3_click(); }});
}

void gdrp_scr_sprite::button1_click() {
    runtime::device().services().open_url(settings::kTermsUrl);
}

void gdrp_scr_sprite::button2_click() {
    runtime::device().services().open_url(settings::kPrivacyUrl);
}

void gdrp_scr_sprite::button3_click() {
    // The screen is only hidden, not removed from its band.
    set_visible(false);
    runtime::device().services().set_advert_consent(true);
}
