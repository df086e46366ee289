#pragma once

#include "screens/common/screen.h"

class AmountLabel;
class DragList;

/// One card of the sell tab: a metal, its stock, what one piece fetches now, and the button that sells it all.
/// It shows once the metal has been discovered.
class scr4_gem_sprite final : public Screen {
public:
    scr4_gem_sprite(int metal, const DragList& grid) : nomer(metal), grid_(grid) {}

    void ef();

private:
    void InitScreen() override;
    void click_sell() const;

    int nomer;
    const DragList& grid_;
    AmountLabel* count = nullptr;
    AmountLabel* price = nullptr;
};
