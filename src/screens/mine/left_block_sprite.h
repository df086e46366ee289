#pragma once

#include "screens/common/screen.h"

class left_block_sprite final : public Screen {
public:
    void reset() {}
    void avto_sell_f(int) {}
    void hide_auto_sell_labels() {}
};
