#pragma once

#include "screens/common/screen.h"

class AmountLabel;

/// One card of the sell tab: a metal, its stock, what one piece fetches now, and the button that sells it all.
/// It shows once the metal has been discovered.
class scr4_gem_sprite final : public Screen {
public:
    scr4_gem_sprite(int metal, Action on_sell) : nomer(metal), on_sell_(std::move(on_sell)) {}

    void ef();

private:
    void InitScreen() override;

    int nomer;
    Action on_sell_;
    AmountLabel* count = nullptr;
    AmountLabel* price = nullptr;
};
