#pragma once

#include "screens/common/popup.h"

class Notice;
class OddsBlock;
class kirka_spisok_essen_zone;

/// The rune picker: one pickaxe on the left, and on the right the player's runes with what each would do for it.
/// The insertion page and the shop's information popup have one each.
class kirka_spisok_essen final : public Popup {
public:
    struct Settings {
        bool veil_closes = false;
        /// Runs once the picker has hidden itself, whether or not a rune was set.
        Action on_closed;
        Action on_rune_set;
    };

    explicit kirka_spisok_essen(Settings settings) : settings_(std::move(settings)) {}

    void open(int pickaxe);
    /// Does nothing while the picker is closed.
    void redraw();

private:
    void InitScreen() override;
    void add_pickaxe_card();
    void select(int kind);
    void cross_button_click();
    void close();

    Settings settings_;
    int nomer = 1;
    Uni_image* pickaxe_ = nullptr;
    OddsBlock* odds_ = nullptr;
    Screen* stripes_ = nullptr;
    kirka_spisok_essen_zone* right_zone = nullptr;
    Notice* slot_taken_ = nullptr;
};
