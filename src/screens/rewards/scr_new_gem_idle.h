#pragma once

#include "screens/common/screen.h"

class scr_new_gem_idle final : public Screen {
public:
    void reinit() {}
    void show_but() {}
    void click_ok() {}
};
