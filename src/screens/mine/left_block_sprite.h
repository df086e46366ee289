#pragma once

#include "model/counts.h"
#include "screens/common/drag_list.h"

class left_block_resurse_sprite;

/// The column of metals beside the mine and the workers: a row for each metal discovered that a pickaxe in use can
/// still find. It gives up some of its height to the essence counter while essences are held.
class left_block_sprite final : public DragList {
public:
    left_block_sprite();

    void update_info() override;
    void repos() override;
    void reset() { scroll_to(0); }

    /// Lights the metal's "auto-sell" label.
    void avto_sell_f(int metal);
    void hide_auto_sell_labels();

private:
    void add_rows() override;

    Numbered<left_block_resurse_sprite*, kMetalCount> res_array{};
};
