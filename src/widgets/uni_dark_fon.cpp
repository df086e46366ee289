/*
 * Lays a dark area of Main::wid by Main::hei that, when the flag is 1, hides the referenced screen
 * on a click.
 */
#include "widgets/uni_dark_fon.h"

#include "core/shell.h"

Uni_dark_fon::Uni_dark_fon(runtime::DisplayObject& screen, double fon_dark_alpha, int fon_dark_have_function)
    : fon({Main::wid, Main::hei}, fon_dark_alpha) {
    fon.set_alpha(fon_dark_alpha);
    if (fon_dark_have_function == 1) fon.on(runtime::Pointer::Click, [&screen] { screen.set_visible(false); });
}
