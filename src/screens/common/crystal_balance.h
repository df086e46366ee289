#pragma once

#include "screens/common/screen.h"

/// How many crystals the player can spend, written up to a picture of one. The origin is the picture's corner.
class CrystalBalance final : public Screen {
public:
    CrystalBalance();

    void refresh();

private:
    runtime::TextField& line_;
};
