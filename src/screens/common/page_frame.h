#pragma once

#include "screens/common/screen.h"

/// What every full page has: the panel at `kPage`, a caption of one or two lines along its top, and a cross in its
/// top-left corner. The page's own contents begin 50 units below the panel's top.
struct PageFrame {
    runtime::TextField& caption;
    LabelledButton& cross;
};

/// The page's origin is that of the 640-unit band. Without `on_close` there is no cross to be seen.
PageFrame add_page_frame(Screen& page, const Wording& caption, const Action& on_close);
