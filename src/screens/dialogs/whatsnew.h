#pragma once

#include "screens/common/popup.h"

class Whatsnew final : public Popup {
public:
};
