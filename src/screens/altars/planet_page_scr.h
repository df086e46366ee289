#pragma once

#include <array>
#include <optional>

#include "model/counts.h"
#include "screens/common/every_nth.h"
#include "screens/common/screen.h"

class planet_page_amulet_buy;
class planet_page_zone;

/// The altars page of the runes hub: a strip of the nine altars' cards, and above it a row of thumbnails.
/// A frame marks the thumbnail of the card in view, and a press on another glides the strip there.
class planet_page_scr final : public Screen {
public:
    /// Shows the page, without its dialog, where the player last left the strip.
    void open();
    void ef();
    /// The advert reward `Placement::AltarDiscount`.
    void get_reward();

private:
    static constexpr int kRefreshFrames = 31;

    void InitScreen() override;
    void add_thumbnails();
    void add_cards();
    void top_am_button_array_click(int card);
    void follow_glide();
    /// Redraws the thumbnails and the cards.
    void reset();

    std::array<Uni_image*, kAltarCount> thumbnails_{};
    Uni_image* top_ramka_select = nullptr;
    planet_page_zone* zone = nullptr;
    planet_page_amulet_buy* buy_and_up = nullptr;
    /// The offset that the strip is gliding to, if it is.
    std::optional<int> target;
    EveryNth refresh_{kRefreshFrames, 1};
};
