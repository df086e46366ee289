#pragma once

#include "model/counts.h"
#include "screens/common/drag_list.h"
#include "screens/common/every_nth.h"
#include "screens/runes/fusion/essenc_page_item.h"

/// The fusion page's strip: a card for each kind of rune ever obtained, or a word on where runes come from.
class essenc_page_zone final : public DragList {
public:
    essenc_page_zone(Action on_too_few, Action on_fused);

    void repos() override;
    void redraw();
    void ef();

    essenc_page_item& card(int kind) { return *array_ec[kind]; }

private:
    void add_rows() override;
    void fusion_finished();

    Action on_too_few_;
    Action on_fused_;
    Numbered<essenc_page_item*, kRuneKindCount> array_ec{};
    Screen* no_ess_text = nullptr;
    /// Fusions are timed on the first, and new kinds looked for on the second.
    EveryNth qcv{31};
    EveryNth qcv2{11};
};
