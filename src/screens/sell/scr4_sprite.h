#pragma once

#include "screens/common/every_nth.h"
#include "screens/common/screen.h"

class scr4_spr_zone;

/// The sell tab, where metals become money: one at a time from their cards, all at once, or by themselves at each
/// step of the market while one of the two auto-sell switches is lit.
class scr4_sprite final : public Screen {
public:
    /// For every 11th active frame, shown or not.
    void enterframe();
    /// Back to the first row of cards.
    void prest_res();

private:
    /// Two buttons in one place, of which one is shown.
    struct Switch {
        LabelledButton* plain = nullptr;
        LabelledButton* lit = nullptr;

        void light(bool on) const;
    };

    void InitScreen() override;
    void add_buttons();
    Switch add_switch(Point at, Text label, const Action& flip);
    void click_button_2();
    void click_button_3();
    void light_switches();

    scr4_spr_zone* zone = nullptr;
    /// Auto-sell at a good price, and at any price.
    Switch button2;
    Switch button3;
    EveryNth layout_{11};
};
