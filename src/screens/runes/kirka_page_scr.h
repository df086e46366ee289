#pragma once

#include "screens/common/screen.h"

class kirka_page_scr final : public Screen {
public:
    void redraw() {}
    void ef() {}
    void get_reward_moment_remov() {}
};
