#pragma once

#include "screens/common/screen.h"

class scr4_sprite final : public Screen {
public:
    void enterframe() {}
    void prest_res() {}
};
