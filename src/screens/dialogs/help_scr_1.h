#pragma once

#include "core/main_param.h"
#include "screens/common/screen.h"

class help_scr_1 final : public Screen {
public:
    void open() { main_param::show_help = 0; }
};
