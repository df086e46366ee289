#pragma once

#include "screens/common/popup.h"

/// Tells a player who cannot afford a set how many crystals are missing.
class buy_new_ess_no_perl final : public Popup {
public:
    void repaint(int set);

private:
    void InitScreen() override;
    void click_ok();

    runtime::TextField* held_ = nullptr;
    runtime::TextField* missing_ = nullptr;
};
