/*
 * Creates a card for each kind up front and then shows or hides them, so card(kind) is valid once
 * add_rows has run. Each card reports a finished fusion to fusion_finished, which updates the
 * whole strip before it passes the news on through on_fused_.
 */
#include "screens/runes/fusion/essenc_page_zone.h"

#include "model/runes/l_essenc.h"
#include "screens/runes/no_runes_hint.h"

namespace {

constexpr int kCardStep = 190;
constexpr int kMargin = 10;

}  // namespace

essenc_page_zone::essenc_page_zone(Action on_too_few, Action on_fused)
    : DragList({.axis = Axis::Across, .width = 600, .height = 250, .tint = 0.3}),
      on_too_few_(std::move(on_too_few)),
      on_fused_(std::move(on_fused)) {}

void essenc_page_zone::add_rows() {
    no_ess_text = &add<NoRunesHint>({300, 30});
    for (int kind = 1; kind <= kRuneKindCount; ++kind)
        array_ec[kind] = &add_hidden<essenc_page_item>({}, kind, on_too_few_, [this] { fusion_finished(); });
}

void essenc_page_zone::repos() {
    for (int kind = 1; kind <= kRuneKindCount; ++kind) {
        // Places go by kind, so a kind not obtained leaves a gap. With pos at 0, kind 3 lies at 10
        // + 190 * 2 = 390.
        card(kind).place({static_cast<double>(pos + kMargin + kCardStep * (kind - 1)), 5});
        card(kind).set_visible(L_essenc::is_obtained(kind));
    }
    const int kinds = L_essenc::highest_obtained();
    content_size = kCardStep * kinds + 2 * kMargin;
    no_ess_text->set_visible(kinds == 0);
}

void essenc_page_zone::redraw() {
    for (int kind = 1; kind <= kRuneKindCount; ++kind) card(kind).redraw();
}

void essenc_page_zone::ef() {
    // Not tied to shown(), so fusions end on time behind other pages too.
    if (qcv.due()) {
        for (int kind = 1; kind <= kRuneKindCount; ++kind) card(kind).ef();
    }
    if (qcv2.due() && shown()) repos();
}

void essenc_page_zone::fusion_finished() {
    // A fusion changes the count of more than one kind, so every card is refreshed.
    for (int kind = 1; kind <= kRuneKindCount; ++kind) card(kind).show_figures();
    repos();
    on_fused_();
}
