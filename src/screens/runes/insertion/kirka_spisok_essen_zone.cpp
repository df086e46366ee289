#include "screens/runes/insertion/kirka_spisok_essen_zone.h"

#include "model/runes/l_essenc.h"
#include "screens/runes/insertion/kir_spis_es_item.h"

namespace {

constexpr Point kFirstRow{17, 10};
constexpr int kRowStep = 165;
constexpr int kMargins = 20;

}  // namespace

void kirka_spisok_essen_zone::add_rows() {
    for (int kind = 1; kind <= kRuneKindCount; ++kind) {
        es_array[kind] = &add<kir_spis_es_item>({}, kind, [this, kind] { on_select_(kind); });
    }
    no_ess_text = &add_text({.box = {45, 80, 340, 150}, .text = Text::NoRunesYet, .size = 20});
}

void kirka_spisok_essen_zone::redraw(int pickaxe) {
    for (int kind = 1; kind <= kRuneKindCount; ++kind) es_array[kind]->Redraw(pickaxe);
    repos();
}

/// Kinds are not obtained in order, so the rows close up over the missing ones.
void kirka_spisok_essen_zone::repos() {
    content_size = kRowStep * L_essenc::obtained_count() + kMargins;
    clamp_offset();
    no_ess_text->set_visible(L_essenc::obtained_count() == 0);

    Point at{kFirstRow.x, kFirstRow.y + pos};
    for (int kind = 1; kind <= kRuneKindCount; ++kind) {
        es_array[kind]->set_visible(L_essenc::is_obtained(kind));
        es_array[kind]->place(at);
        if (L_essenc::is_obtained(kind)) at.y += kRowStep;
    }
}
