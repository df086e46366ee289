#pragma once

#include "screens/common/screen.h"

class scr1_sprite final : public Screen {
public:
    void ef() {}
    void check_bonus12_time() {}
    void show_gift_button() {}
    void get_bonuses() {}
};
