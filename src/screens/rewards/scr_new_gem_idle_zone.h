#pragma once

#include <vector>

#include "screens/common/drag_list.h"

class scr_new_gem_idle_item;

/// The offline report's tiles, in a centred block of up to five columns. Five rows fit; more can be dragged into view.
class scr_new_gem_idle_zone final : public DragList {
public:
    scr_new_gem_idle_zone();

    /// Takes the amounts of the last credit, and returns to the top.
    void reinit();
    void repos() override;

private:
    void add_rows() override;
    int columns() const;

    /// Each metal's tile, then that of the essences.
    std::vector<scr_new_gem_idle_item*> gem_array;
};
