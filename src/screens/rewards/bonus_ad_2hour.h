#pragma once

#include "screens/common/popup.h"

class bonus_ad_2hour final : public Popup {
public:
    void ef() {}
};
