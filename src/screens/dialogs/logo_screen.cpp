/*
 * Fills the whole screen with gold, starting from the local point that `to_local({})` gives, and
 * adds the wordmark panel over it.
 */
#include "screens/dialogs/logo_screen.h"

#include "core/shell.h"

void LogoScreen::InitScreen() {
    auto& backdrop = add_at(to_local({}), keep<runtime::Shape>());
    backdrop.set_fills({{Rect::of({Main::wid, Main::hei}), colors::kGold}});
    add_panel("Duzeruzezadided", {70, 188});
}
