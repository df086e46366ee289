#pragma once

#include "screens/common/popup.h"

class details_fon_screen final : public Popup {
public:
    void ef() {}
};
