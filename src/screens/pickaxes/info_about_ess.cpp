/*
 * Shows one pickaxe in a popup and leads on to the list of runes. The number given to open is kept
 * in nomer_kirk_int, which redraw and the rune list both work from. When the list reports a rune
 * as set, redraw runs again, so the open popup changes from the selection button to the rune's
 * multipliers.
 */
#include "screens/pickaxes/info_about_ess.h"

#include "core/adverts.h"
#include "model/pickaxes/kirka.h"
#include "screens/common/odds_block.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"
#include "screens/runes/insertion/kirka_spisok_essen.h"

namespace {

/// The odds and the multipliers stand in the same columns, so that each metal is in the same place in both.
constexpr double kBlockX = 168;
constexpr Rect kRunePanel{55, 168, 325, 110};

MetalBlock::Layout block_layout() {
    return {.step = {104, 33}, .figure = {.box = {34, 4, 68, 22}, .align = Align::Left}};
}

}  // namespace

void info_about_ess::InitScreen() {
    // Leaving by the veil just hides the popup; click_ok also asks for an interstitial.
    add_veil([this] { hide(); });
    Screen& panel = add_panel("fon_2scr", {102, 50});
    add_pickaxe(panel);
    add_rune(panel);
    panel.add_button({.look = kGreenButton, .at = {140, 284}, .label = kOk, .on_click = [this] { click_ok(); }});
    _kirka_spisok_essen =
        &add_hidden<kirka_spisok_essen>({}, kirka_spisok_essen::Settings{.on_rune_set = [this] { redraw(); }});
}

void info_about_ess::add_pickaxe(Screen& panel) {
    panel.add_text({.box = {40, 15, 356, 24}, .text = Text::ChanceOfMining});
    kirk_img = &panel.add_image({}, {55, 34});
    odds_ = &panel.add<OddsBlock>({kBlockX, 42}, block_layout());
}

void info_about_ess::add_rune(Screen& panel) {
    text_1 = &panel.add_text({.box = {20, 143, 396, 24}});
    panel.add_frame({.box = kRunePanel});
    add_card_trim(panel, kRunePanel);
    es_img = &panel.add_image({}, {60, 173});
    multipliers_ = &panel.add<MultiplierBlock>({kBlockX, 175}, block_layout());
    // Shares its left edge and its room with the multipliers, which is why redraw shows it only
    // while there is no rune.
    ess_button = &panel.add_button(
        {.look = kLargeButton, .at = {kBlockX, 193}, .label = Text::GoToRuneSelection, .on_click = [this] {
             ess_button_click();
         }});
}

void info_about_ess::open(int pickaxe) {
    // The number must be set before redraw reads it, and redraw comes before show so that the
    // previous pickaxe is not seen first.
    nomer_kirk_int = pickaxe;
    redraw();
    show();
}

void info_about_ess::redraw() {
    // A kind of 0 or less means that no rune is set.
    const int kind = Kirka::es_kirk_array[nomer_kirk_int];
    kirk_img->new_preload_texture(pictures::pickaxe(nomer_kirk_int));
    odds_->show(nomer_kirk_int);
    text_1->set_text(MultiplierBlock::caption(" "));
    es_img->new_preload_texture(pictures::rune(kind));
    multipliers_->show(nomer_kirk_int, kind);
    ess_button->set_visible(kind <= 0);
}

void info_about_ess::ess_button_click() {
    _kirka_spisok_essen->open(nomer_kirk_int);
}

void info_about_ess::click_ok() {
    hide();
    Main::ask_for_interstitial();
}
