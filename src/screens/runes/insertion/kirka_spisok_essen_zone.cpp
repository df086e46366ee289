#include "screens/runes/insertion/kirka_spisok_essen_zone.h"

#include "model/runes/l_essenc.h"
#include "screens/runes/insertion/kir_spis_es_item.h"
#include "screens/runes/no_runes_hint.h"

namespace {

constexpr Point kFirstRow{17, 10};
constexpr int kRowStep = 165;
constexpr int kMargins = 20;

}  // namespace

void kirka_spisok_essen_zone::add_rows() {
    for (int kind = 1; kind <= kRuneKindCount; ++kind) {
        es_array[kind] = &add<kir_spis_es_item>({}, kind, [this, kind] { on_select_(kind); });
    }
    no_ess_text = &add<NoRunesHint>({215, 60});
}

void kirka_spisok_essen_zone::redraw(int pickaxe) {
    for (int kind = 1; kind <= kRuneKindCount; ++kind) es_array[kind]->Redraw(pickaxe);
    repos();
}

void kirka_spisok_essen_zone::repos() {
    const int kinds = L_essenc::highest_obtained();
    content_size = kRowStep * kinds + kMargins;
    clamp_offset();
    no_ess_text->set_visible(kinds == 0);

    for (int kind = 1; kind <= kRuneKindCount; ++kind) {
        es_array[kind]->set_visible(L_essenc::is_obtained(kind));
        es_array[kind]->place({kFirstRow.x, kFirstRow.y + kRowStep * (kind - 1) + pos});
    }
}
