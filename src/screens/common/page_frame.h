#pragma once

#include "screens/common/screen.h"

/// What every full page has: the panel at `kPage`, a caption of one or two lines along its top, and a cross in its
/// top-left corner. The page's own contents begin 50 units below the panel's top.
struct PageFrame {
    runtime::TextField& caption;
    LabelledButton& cross;
};

/// The page's origin is that of the 640-unit band.
PageFrame add_page_frame(Screen& page, const Wording& caption, const Action& on_close);
/// The panel and the caption alone, for a page that is closed in another way.
runtime::TextField& add_page_panel(Screen& page, const Wording& caption);
