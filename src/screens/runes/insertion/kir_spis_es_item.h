#pragma once

#include "screens/common/screen.h"

class MultiplierBlock;
class OfferButton;

/// One kind of rune in the picker: how many are in stock, what one would multiply, and the button that sets it.
class kir_spis_es_item final : public Screen {
public:
    kir_spis_es_item(int kind, Action on_select) : nomer(kind), click_bt_sel(std::move(on_select)) {}

    void Redraw(int pickaxe);

private:
    void InitScreen() override;
    void add_rune();
    void add_multipliers();
    void add_select();

    int nomer;
    Action click_bt_sel;
    runtime::TextField* stock_ = nullptr;
    runtime::TextField* caption_ = nullptr;
    MultiplierBlock* multipliers_ = nullptr;
    OfferButton* select_ = nullptr;
};
