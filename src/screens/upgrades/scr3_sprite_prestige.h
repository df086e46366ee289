#pragma once

#include "screens/common/screen.h"

class scr3_sprite_prestige final : public Screen {
public:
    void restart() {}
};
