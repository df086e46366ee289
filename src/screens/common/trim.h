#pragma once

#include "screens/common/screen.h"

// A framed rectangle of any size, dressed to stand beside the painted panels and cards.

/// The timber rails and iron corners of a window. They cover the outer 8 units of `box` and reach 2 beyond it.
void add_window_trim(Screen& screen, const Rect& box);
/// A framed rectangle in that trim.
void add_window(Screen& screen, const FrameSettings& frame);

/// The brass corners of a card, which stay within `box`.
void add_card_trim(Screen& screen, const Rect& box);
/// A cream framed rectangle with a lit edge, a lip along its foot and those corners.
void add_card(Screen& screen, const Rect& box, int border = 2);
/// "#12", in the top left corner of a card that lies at the screen's origin.
void add_number_tag(Screen& card, int number);

/// A caption on a red ribbon 44 units high, which hangs from the middle of its top edge.
void add_ribbon(Screen& screen, Point top, const Wording& caption, int size);
