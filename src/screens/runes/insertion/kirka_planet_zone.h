#pragma once

#include "model/counts.h"
#include "screens/common/drag_list.h"
#include "screens/runes/insertion/kirka_planet_item.h"

/// The insertion page's list. Each revealed pickaxe has a row, at the place of its number.
class kirka_planet_zone final : public DragList {
public:
    explicit kirka_planet_zone(kirka_planet_item::Handlers handlers)
        : DragList({.width = 600, .height = 270}), handlers_(std::move(handlers)) {}

    void redraw();
    void repos() override;
    /// Rewrites the running countdowns.
    void ef();

private:
    void add_rows() override;

    kirka_planet_item::Handlers handlers_;
    Numbered<kirka_planet_item*, kPickaxeCount> kirk_it_array{};
};
