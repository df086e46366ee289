#pragma once

#include "screens/common/screen.h"

/// A medallion of the best metal discovered, circling before a turning shine: it offers bonus metals for an advert.
/// Time and taps bring it on, but only while adverts can be shown. Pressing it takes the offer.
class BonusMetalsOffer final : public Screen {
public:
    explicit BonusMetalsOffer(Action on_taken) : on_taken_(std::move(on_taken)) {}

    /// The offer shows from the next frame.
    void raise() { show_bonus_button_gems = true; }
    /// True when this tap makes it time to ask for an advert.
    bool count_tap();
    /// For every active frame.
    void ef();

private:
    void InitScreen() override;
    bool take_due_offer();
    void turn();

    Action on_taken_;
    Uni_image* shine_ = nullptr;
    LabelledButton* medallion_ = nullptr;
    Uni_image* metal_ = nullptr;

    double step_bonus_count = 0;
    bool show_bonus_button_gems = false;
    /// How far the shine has turned, in degrees.
    int steep_bonus_button_gems = 1;
};
