#pragma once

#include "screens/common/popup.h"

/// The ways to get premium coins. There is one: a few for watching an advert.
class rm_add_coins final : public Popup {
private:
    void InitScreen() override;
    static void add_free_coins(Screen& tile);
};
