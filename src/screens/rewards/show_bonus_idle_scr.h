#pragma once

#include "screens/common/screen.h"

class show_bonus_idle_scr final : public Screen {
public:
    void new_award() {}
    void ef() {}
};
