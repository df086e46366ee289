#pragma once

#include <vector>

#include "screens/common/drag_list.h"
#include "screens/special_shop/rm_zone_item.h"

/// One shelf of the special shop: a row of tiles that the player drags across.
class rm_scr_zone final : public DragList {
public:
    rm_scr_zone(Shelf shelf, rm_zone_item::OnWanted on_wanted);

    void repos() override;
    void Draw_screen();

private:
    void add_rows() override;

    Shelf shelf_;
    rm_zone_item::OnWanted on_wanted_;
    std::vector<rm_zone_item*> array_of_items;
};
