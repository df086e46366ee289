#pragma once

#include <array>
#include <functional>

#include "model/altars/l_planet.h"
#include "screens/common/drag_list.h"

class planet_page_amulet_item;

/// The nine altars' cards, side by side in a strip that the player drags across.
class planet_page_zone final : public DragList {
public:
    struct Callbacks {
        std::function<void(Altar)> on_raise;
        /// Gets the offset, each time the cards are laid out.
        std::function<void(int)> on_scroll;
    };

    explicit planet_page_zone(Callbacks callbacks);

    void repos() override;
    /// Refreshes every card.
    void reset();
    /// The offset that brings this card as near the middle of the view as the strip's ends allow.
    int offset_of(int card) const;

private:
    void add_rows() override;

    Callbacks callbacks_;
    std::array<planet_page_amulet_item*, kAltarCount> amul_array{};
};
