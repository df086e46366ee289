#pragma once

#include <array>

#include "screens/common/drag_list.h"

class people_sprite;

/// The list of the hired workers, below the items that help them. Twelve rows lie on a ring: one that leaves at the
/// top comes back at the bottom for another worker. The rows stand still while the tab is hidden or the pickaxe shop
/// lies over it.
class scr2_zone_move final : public DragList {
public:
    /// `on_layout` runs after each lay-out.
    explicit scr2_zone_move(Action on_layout);

    void repos() override;
    /// Refreshes the rows in view.
    void ef_fast();
    void show_find(int worker, int metal, bool critical);
    void show_progres_all_worker_dig();

private:
    static constexpr int kRowCount = 12;

    void add_rows() override;
    void open_pickaxe_shop(int worker) const;
    bool in_sight() const;

    Action on_layout_;
    std::array<people_sprite*, kRowCount> peoples_array_sprite{};
};
