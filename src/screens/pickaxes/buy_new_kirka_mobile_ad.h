#pragma once

#include "screens/common/popup.h"

/// Recommends the mobile game to a player of the desktop layout, now and then, when the pickaxe shop opens.
class buy_new_kirka_mobile_ad final : public Popup {
private:
    void InitScreen() override;
};
