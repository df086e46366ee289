#pragma once

#include "screens/common/screen.h"

class scr3_sprite final : public Screen {
public:
    void open() {}
    void ef() {}
    void select_wind() {}
    void restart() {}
};
