#pragma once

#include "screens/common/popup.h"
#include "screens/special_shop/goods.h"

/// Asks whether the player means to spend the coins, and makes the purchase on a yes.
class you_are_shure final : public Popup {
public:
    void open(Goods goods);

private:
    void InitScreen() override;
    void buy_more_click();
    /// Cancel.
    void click_ok() { hide(); }

    Goods goods_;
};
