#pragma once

#include "screens/common/screen.h"

class AmountLabel;

/// One row of the metals column: a metal, and how much of it the player and the workers hold together. It says
/// "auto-sell" for a moment when the market has sold that stock. It stands still while the pickaxe shop is open.
class left_block_resurse_sprite final : public Screen {
public:
    explicit left_block_resurse_sprite(int metal) : nomer(metal) {}

    void update_info() override;
    void avto_sell_f();
    void hide_auto_sell_label();

private:
    void InitScreen() override;

    int nomer;
    AmountLabel* count_text = nullptr;
    Screen* avto_sell_text = nullptr;
};
