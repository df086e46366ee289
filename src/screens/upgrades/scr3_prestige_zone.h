#pragma once

#include <vector>

#include "screens/common/drag_list.h"

class scr3_p_card;

/// The list of the nine prestige upgrades.
class scr3_prestige_zone final : public DragList {
public:
    /// Only the first `hit_width` units of the view take a press. Each card is given `on_purchase`.
    scr3_prestige_zone(int hit_width, Action on_purchase)
        : DragList({.width = 620, .height = 210, .hit_width = hit_width}), on_purchase_(std::move(on_purchase)) {}

    void repos() override;
    void refresh_texts();

private:
    void add_rows() override;

    Action on_purchase_;
    std::vector<scr3_p_card*> cards_;
};
