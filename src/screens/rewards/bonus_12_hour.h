#pragma once

#include "screens/common/popup.h"

class bonus_12_hour final : public Popup {
public:
    void open() {}
    void ef() {}
};
