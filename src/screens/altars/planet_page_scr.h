#pragma once

#include "screens/common/screen.h"

class planet_page_scr final : public Screen {
public:
    void open() {}
    void ef() {}
    void get_reward() {}
};
