#pragma once

#include <string>

#include "screens/common/screen.h"

/// The face of an upgrade on either page: its picture with the levels bought, a line on what it gives, a price, and
/// the arrow that buys it.
class UpgradeCard final : public Screen {
public:
    struct Settings {
        std::string picture;
        /// Follows the price, 20 units square. Money has none.
        std::string_view currency;
        Action on_buy;
    };

    explicit UpgradeCard(const Settings& settings);

    void set_texts(const std::string& levels, const std::string& effect, const std::string& price);
    /// The arrow is a button while the upgrade can be bought, and a faint grey picture otherwise.
    void offer(bool can_buy) { button_upgrade->set_visible(can_buy); }
    /// Puts a tick in the arrow's place, and says so in the price's.
    void set_complete(bool complete);

private:
    void add_price(std::string_view currency);

    runtime::TextField* count_upgr;
    runtime::TextField* effect_;
    runtime::TextField* text_price;
    /// The price with its currency.
    Screen* price_;
    runtime::TextField* complete_text_;
    Uni_image* faint_arrow_;
    Uni_image* tick_;
    LabelledButton* button_upgrade;
};
