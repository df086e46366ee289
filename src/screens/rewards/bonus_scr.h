#pragma once

#include "screens/common/screen.h"

class bonus_scr_award;

/// Three bonus chests, of which the first opens, and two offers of keys that do nothing. It speaks only Russian, and
/// no control opens it.
class bonus_scr final : public Screen {
public:
    void chest1_click();

private:
    void InitScreen() override;
    void add_chest(double x, Action on_click = {});

    bonus_scr_award* award_ = nullptr;
};
