#pragma once

#include "screens/common/popup.h"

class Bonus_metalls_scr1 final : public Popup {
public:
    void open() {}
};
