#pragma once

#include "screens/common/popup.h"

class info_about_ess final : public Popup {
public:
};
