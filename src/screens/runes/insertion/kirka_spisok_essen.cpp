/*
 * Shows a pickaxe with its odds on the left and the runes to choose from on the right. open sets
 * the pickaxe's number, which redraw and select then rely on. A chosen rune goes through select to
 * rune_slots::insert, and the result decides whether the picker closes, shows a notice or
 * refreshes. Every way of closing goes through close, so on_closed runs each time if it is set.
 */
#include "screens/runes/insertion/kirka_spisok_essen.h"

#include "core/adverts.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/rune_slots.h"
#include "screens/common/notice.h"
#include "screens/common/odds_block.h"
#include "screens/common/pictures.h"
#include "screens/common/scene.h"
#include "screens/pickaxes/buy_new_kirka_sprite.h"
#include "screens/runes/insertion/kirka_spisok_essen_zone.h"

namespace {

constexpr double kCardWidth = 194;
constexpr double kOddsStep = 30;
constexpr double kOddsHeight = 78;

}  // namespace

void kirka_spisok_essen::InitScreen() {
    // An empty action leaves a veil that doesn't close the picker when tapped.
    add_veil(settings_.veil_closes ? Action([this] { close(); }) : Action());
    // Keeps the page beneath from showing between the two panels.
    add_layer().add_tint({kPage.x + kCardWidth - 12, kPage.y + 2, 24, kPage.height - 4}, colors::kOutline, 1);
    add_pickaxe_card();
    right_zone =
        &add_panel("fon_2scr", {kPage.x + kCardWidth, kPage.y}).add<kirka_spisok_essen_zone>({3, 10}, [this](int kind) {
            select(kind);
        });
    slot_taken_ =
        &add_hidden<Notice>({}, Notice::Settings{.message = Text::PickaxeHasRune, .on_ok = Main::ask_for_interstitial});
}

void kirka_spisok_essen::add_pickaxe_card() {
    Screen& card = add_panel("card_kirk_2_el_3", {kPage.x, kPage.y});
    card.add_image("pickaxe_stage", {14, 14});
    card.add_button({.look = kCross, .on_click = [this] { cross_button_click(); }});
    pickaxe_ = &card.add_image({}, {42, 52});
    card.add_text({.box = {12, 210, 170, 26}, .text = Text::ChanceOfMining});
    // The columns are too narrow for their figures to stand side by side, so they alternate, on stripes.
    stripes_ = &card.add({});
    // Stripes lie under columns 0, 2, 4 and so on, for the greatest possible number of columns;
    // redraw clips off those that aren't needed.
    for (int column = 0; column < kPositionCount; column += 2)
        stripes_->add_tint({column * kOddsStep, 0, kOddsStep, kOddsHeight}, colors::kParchment, 1);
    const TextSettings figure{.box = {-3, 31, kOddsStep + 6, 20}, .size = 13};
    odds_ = &card.add<OddsBlock>(
        {}, MetalBlock::Layout{.per_column = 1, .step = {kOddsStep, 0}, .figure = figure, .stagger = 19});
}

void kirka_spisok_essen::open(int pickaxe) {
    nomer = pickaxe;
    // Must come before redraw, which does nothing while the picker is hidden.
    show();
    redraw();
}

void kirka_spisok_essen::redraw() {
    if (!visible()) return;
    pickaxe_->new_preload_texture(pictures::pickaxe(nomer));
    odds_->show(nomer);
    const int metals = Kirka::last_metal(nomer) - Kirka::first_metal(nomer) + 1;
    // Centres the columns on the card. Four metals take 4 * 30 = 120 of its 194, which leaves 37
    // on each side.
    const double left = (kCardWidth - metals * kOddsStep) / 2;
    odds_->place({left, 246});
    stripes_->place({left, 240});
    // Cuts the stripes to the same width as the odds: at four metals, the stripes at 0 and 60
    // remain and the one at 120 is cut off.
    stripes_->set_clip(in_pixels(Rect{0, 0, metals * kOddsStep, kOddsHeight}));
    right_zone->redraw(nomer);
}

void kirka_spisok_essen::select(int kind) {
    switch (rune_slots::insert(nomer, kind)) {
        case rune_slots::Insertion::Inserted:
            scene::buy_new_kirka->Redraw();
            close();
            // Called without a test, unlike on_closed, so the settings must supply it. It runs
            // after close, when the page has its cross back.
            settings_.on_rune_set();
            break;
        case rune_slots::Insertion::SlotTaken: slot_taken_->show(); break;
        // The picker stays open, and the redraw brings the stocks and buttons in line with the
        // model.
        case rune_slots::Insertion::NoRune: redraw(); break;
    }
}

// Only the cross asks for an interstitial; a tap on the veil calls close directly.
void kirka_spisok_essen::cross_button_click() {
    close();
    Main::ask_for_interstitial();
}

void kirka_spisok_essen::close() {
    hide();
    if (settings_.on_closed) settings_.on_closed();
}
