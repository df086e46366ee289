#pragma once

#include "screens/common/screen.h"

class gdrp_scr_sprite final : public Screen {
public:
};
