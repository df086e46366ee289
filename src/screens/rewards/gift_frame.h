#pragma once

#include <optional>
#include <string>

#include "model/rewards/gifts.h"
#include "screens/common/popup.h"

/// The panel on which every gift is handed over: a caption, the prize on a glowing disc, and Ok. Only Ok closes it,
/// and pays the prize on show, once.
class GiftFrame : public Popup {
public:
    struct Settings {
        Text caption = Text::Gift;
        ButtonLook ok = kGreenButton;
        /// In the 640-unit band.
        Point at{kPanel.x, kPanel.y};
        /// Without one it relies on the root scene's.
        bool own_veil = true;
    };

    GiftFrame() = default;
    explicit GiftFrame(const Settings& settings) : settings_(settings) {}

    /// Shows the popup with this prize, or with an empty middle. `unit` follows the amount.
    void present(const std::optional<Prize>& prize, const std::string& unit = {});
    /// Turns the glow by a degree.
    virtual void ef();
    void click_ok();

protected:
    void InitScreen() override;
    virtual void pay(const Prize& prize) { gifts::grant(prize); }
    Screen& panel() { return *panel_; }

private:
    void add_prize_spot();

    Settings settings_;
    std::optional<Prize> prize_;
    Screen* panel_ = nullptr;
    Screen* prize_spot_ = nullptr;
    Screen* glow_ = nullptr;
    Uni_image* img_award = nullptr;
    /// The amount.
    runtime::TextField* text_2 = nullptr;
};
