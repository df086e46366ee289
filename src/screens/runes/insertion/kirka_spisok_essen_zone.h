#pragma once

#include <functional>

#include "model/counts.h"
#include "screens/common/drag_list.h"

class kir_spis_es_item;

/// The rune picker's list: one row for each kind of rune that the player has ever obtained, weakest first.
class kirka_spisok_essen_zone final : public DragList {
public:
    explicit kirka_spisok_essen_zone(std::function<void(int kind)> on_select)
        : DragList({.width = 435, .height = 320}), on_select_(std::move(on_select)) {}

    /// Lists the runes with what they would do for this pickaxe.
    void redraw(int pickaxe);
    void repos() override;

private:
    void add_rows() override;

    std::function<void(int kind)> on_select_;
    Numbered<kir_spis_es_item*, kRuneKindCount> es_array{};
    Screen* no_ess_text = nullptr;
};
