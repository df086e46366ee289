#pragma once

#include "model/altars/l_planet.h"
#include "screens/common/screen.h"

class OfferButton;

/// One altar's card: its level, what it does now and after the next level, and the button that opens its dialog.
/// The button is red while the player cannot pay, and opens the dialog all the same.
class planet_page_amulet_item final : public Screen {
public:
    planet_page_amulet_item(Altar altar, Action on_raise) : nomer(altar), lvl_up_click(std::move(on_raise)) {}

    void refresh_text();

private:
    void InitScreen() override;
    void add_texts();
    void add_offer();
    void refresh_offer();

    Altar nomer;
    Action lvl_up_click;
    Uni_image* picture_ = nullptr;
    runtime::TextField* level_ = nullptr;
    runtime::TextField* effect_text = nullptr;
    runtime::TextField* complete_ = nullptr;
    /// The button and the line under it, which an altar at the top level has no use for.
    Screen* offer_ = nullptr;
    OfferButton* button_ = nullptr;
    runtime::TextField* not_enough_ = nullptr;
};
