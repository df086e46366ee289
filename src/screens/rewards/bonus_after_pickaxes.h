#pragma once

#include "screens/common/popup.h"

class Bonus_after_pickaxes final : public Popup {
public:
    void open() {}
};
