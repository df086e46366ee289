#pragma once

#include "model/counts.h"
#include "screens/common/drag_list.h"

class scr4_gem_sprite;

/// The sell tab's grid of cards, five to a row. It starts at the lowest metal that a pickaxe in use can still find.
class scr4_spr_zone final : public DragList {
public:
    scr4_spr_zone();

    void repos() override;
    /// Refreshes every card.
    void ef();

private:
    void add_rows() override;

    Numbered<scr4_gem_sprite*, kMetalCount> array_kard{};
};
