#pragma once

#include <vector>

#include "screens/common/drag_list.h"

class scr3_card_sprite;

/// The list of yield upgrades, a row for each discovered metal. Metals that nobody can find any more lie above its
/// top, out of reach.
class scr3_sprite_gem_zone final : public DragList {
public:
    /// Only the first `hit_width` units of the view take a press.
    explicit scr3_sprite_gem_zone(int hit_width) : DragList({.width = 600, .height = 250, .hit_width = hit_width}) {}

    void repos() override;
    /// Makes room for a metal that has just been discovered.
    void ef();
    void refresh_texts();
    /// Shows or hides each row and its button.
    void select_wind();

private:
    void add_rows() override;

    /// From metal 1.
    std::vector<scr3_card_sprite*> card_array;
};
