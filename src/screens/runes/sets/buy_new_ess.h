#pragma once

#include <functional>

#include "screens/common/popup.h"

class CrystalBalance;
class buy_new_ess_no_perl;
class buy_new_ess_zone;

/// The shop where crystals buy sets of runes. It lies over the runes hub, and keeps the tabs out of reach until its
/// cross is tapped.
class buy_new_ess final : public Popup {
public:
    /// Gets the set's number, and where the pouch on its card stands in the 640-unit band.
    using OnBuy = std::function<void(int set, Point pouch)>;

    explicit buy_new_ess(OnBuy on_buy) : on_buy_(std::move(on_buy)) {}

    void open();
    /// Shows the balance, and which sets it covers.
    void redraw();

private:
    void InitScreen() override;
    void add_heading(Screen& page);
    void choose(int set);

    OnBuy on_buy_;
    CrystalBalance* balance_ = nullptr;
    buy_new_ess_zone* zone = nullptr;
    buy_new_ess_no_perl* scr_no_perl = nullptr;
};
