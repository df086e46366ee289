#pragma once

#include "screens/common/screen.h"

class meteorit_main_menu final : public Screen {
public:
    void show_balance() {}
    void ef() {}
    void f_new_meteor(double) {}
};
