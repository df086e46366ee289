#pragma once

#include "screens/common/screen.h"

class planet_scr final : public Screen {
public:
    void open() {}
    void ef() {}
    void check_take_outs() {}
    void get_altar_reward() {}
    void get_reward_moment_remov() {}
    void get_reward_ess() {}
    void get_helper_bonus() {}
    int cross_yakor = 0;
};
