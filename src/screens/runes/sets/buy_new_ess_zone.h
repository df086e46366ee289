#pragma once

#include <functional>

#include "model/counts.h"
#include "model/runes/rune_sets.h"
#include "screens/common/drag_list.h"

class buy_new_ess_item;

/// The shop's strip of seven sets, from the cheapest to the dearest.
class buy_new_ess_zone final : public DragList {
public:
    explicit buy_new_ess_zone(std::function<void(int set)> on_choose);

    void redraw();
    void repos() override;
    /// Where the picture on the set's card now stands in the view.
    Point pouch_of(int set) const;

private:
    void add_rows() override;
    Point card_of(int set) const;

    std::function<void(int set)> on_choose_;
    Numbered<buy_new_ess_item*, rune_sets::number_sets> kard_array{};
};
