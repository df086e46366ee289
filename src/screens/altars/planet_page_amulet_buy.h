#pragma once

#include <optional>

#include "model/altars/altar_prices.h"
#include "screens/common/popup.h"

class PriceLine;

/// The dialog that builds an altar or raises it by a level, for runes and essences. Without adverts it asks one price.
/// With them the full price stands beside a discount for watching one.
class planet_page_amulet_buy final : public Popup {
public:
    explicit planet_page_amulet_buy(Action on_raised) : on_raised_(std::move(on_raised)) {}

    void open(Altar altar);
    /// Fills the dialog for the altar that it was opened for.
    void reset();
    /// The advert reward `Placement::AltarDiscount`.
    void get_reward();

private:
    /// The two lines of one price.
    struct PriceLines {
        PriceLine* runes = nullptr;
        PriceLine* essences = nullptr;

        static PriceLines add_to(Screen& block, double top, double step);
        void show(const altar_prices::Price& price) const;
        void shake_short(const altar_prices::Price& price) const;
    };

    void InitScreen() override;
    void add_advert_free_layout();
    void add_advert_layout();
    void add_full_price(Screen& block);
    void add_offer(Screen& block);

    void left_click();
    void right_click();
    void cross_button_click();
    void finish();

    Action on_raised_;
    runtime::TextField* caption_ = nullptr;
    runtime::TextField* bonus = nullptr;
    Uni_image* picture_ = nullptr;
    LabelledButton* pay_ = nullptr;
    PriceLines price_;
    /// Only in the advert layout.
    std::optional<PriceLines> offer_;
};
