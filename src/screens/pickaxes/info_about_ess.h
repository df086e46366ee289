#pragma once

#include "screens/common/popup.h"

class MultiplierBlock;
class OddsBlock;
class kirka_spisok_essen;

/// A closer look at one pickaxe of the shop: its odds, its rune, and what that rune multiplies. A pickaxe without a
/// rune can be given one here.
class info_about_ess final : public Popup {
public:
    void open(int pickaxe);

private:
    void InitScreen() override;
    void add_pickaxe(Screen& panel);
    void add_rune(Screen& panel);
    void redraw();
    void ess_button_click();
    void click_ok();

    int nomer_kirk_int = 1;
    Uni_image* kirk_img = nullptr;
    OddsBlock* odds_ = nullptr;
    runtime::TextField* text_1 = nullptr;
    Uni_image* es_img = nullptr;
    MultiplierBlock* multipliers_ = nullptr;
    LabelledButton* ess_button = nullptr;
    kirka_spisok_essen* _kirka_spisok_essen = nullptr;
};
