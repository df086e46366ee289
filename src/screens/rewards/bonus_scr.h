#pragma once

#include "screens/common/screen.h"

class bonus_scr final : public Screen {
public:
};
