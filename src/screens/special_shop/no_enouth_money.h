#pragma once

#include "screens/common/popup.h"

/// Says that the player has too few coins, and offers the way to more.
class no_enouth_money final : public Popup {
public:
    explicit no_enouth_money(Action on_get_coins) : on_get_coins_(std::move(on_get_coins)) {}

private:
    void InitScreen() override;
    void buy_more_click();
    void click_ok() { hide(); }

    Action on_get_coins_;
};
