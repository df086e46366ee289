#pragma once

#include "screens/common/screen.h"

class DragList;
class OddsBlock;
class OfferButton;

/// One pickaxe in the shop: what it finds, the rune set into it, and its price. The buyer's own pickaxe is marked
/// as in use, and those it has outgrown lie under a cobweb.
class buy_new_kirka_card final : public Screen {
public:
    buy_new_kirka_card(int pickaxe, const DragList& grid) : nomer(pickaxe), grid_(grid) {}

    /// Shows the card as the shop's present buyer sees it, and reveals the pickaxe if the money covers it.
    void Redraw();

private:
    void InitScreen() override;
    void add_pickaxe();
    void add_odds();
    void add_offer();
    void click_button();
    void click_rune_slot() const;

    int nomer;
    const DragList& grid_;
    Uni_image* es_img = nullptr;
    OddsBlock* odds_ = nullptr;
    Screen* in_use_ = nullptr;
    OfferButton* button = nullptr;
    Screen* old_fon = nullptr;
};
