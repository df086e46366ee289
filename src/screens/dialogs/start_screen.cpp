/*
 * Builds the logo first, then adds the loading caption on a layer above it.
 */
#include "screens/dialogs/start_screen.h"

void start_screen::InitScreen() {
    LogoScreen::InitScreen();
    add_layer().add_text(
        {.box = {120, 370, 400, 60}, .text = Text::Loading, .size = 22, .color = colors::kWhite, .outlined = true});
}
