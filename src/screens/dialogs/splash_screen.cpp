/*
 * Builds the logo and starts its fade at once; the delay comes first, so alpha reaches 0 after
 * five seconds.
 */
#include "screens/dialogs/splash_screen.h"

#include "runtime/display/tween.h"

namespace {

constexpr double kStaySeconds = 3;
constexpr double kFadeSeconds = 2;

}  // namespace

void splash_screen::InitScreen() {
    LogoScreen::InitScreen();
    runtime::tween::to(*this, kFadeSeconds, {.alpha = 0, .delay = kStaySeconds});
}
