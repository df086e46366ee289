#pragma once

#include "screens/common/screen.h"

class buy_new_kirka_sprite final : public Screen {
public:
    void Redraw() {}
    void ef() {}
};
