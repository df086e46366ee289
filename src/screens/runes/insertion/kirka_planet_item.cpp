/*
 * Shows one pickaxe's slot as the model has it and turns taps into model calls or handler calls.
 * redraw derives the rune, odds, buttons and clock afresh from Kirka and rune_slots, while ef
 * rewrites just the time left and is cheap enough to call often. The list and the handlers are
 * held by reference, so their owner, the zone, must outlive the row.
 */
#include "screens/runes/insertion/kirka_planet_item.h"

#include "core/adverts.h"
#include "core/q.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/rune_slots.h"
#include "screens/common/drag_list.h"
#include "screens/common/odds_block.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"
#include "screens/runes/wait_clock.h"

namespace {

constexpr Rect kSlot{296, 5, 105, 105};
constexpr Point kUpperButton{407, 13};
constexpr Point kLowerButton{407, 59};
constexpr double kSlideDistance = 98;

}  // namespace

void kirka_planet_item::InitScreen() {
    add_card(*this, {0, 0, 570, 115});
    add_pickaxe();
    add_slot();
    add_buttons();
    clock_ = &add<WaitClock>(kLowerButton, q::r(kSlideDistance));
}

void kirka_planet_item::add_pickaxe() {
    add_image_in("halo", {6, 6, 116, 104});
    add_image_in(pictures::pickaxe(nomer), {16, 11, 98, 98});
    add_number_tag(*this, nomer);
    add_text({.box = {124, 4, 166, 19},
              .text = Text::BasicMining,
              .size = 14,
              .color = colors::kDarkTimber,
              .align = Align::Left});
    odds_ = &add<OddsBlock>(
        {124, 22},
        MetalBlock::Layout{.step = {85, 29}, .figure = {.box = {33, 5, 50, 20}, .size = 15, .align = Align::Left}});
}

void kirka_planet_item::add_slot() {
    add_frame({.box = kSlot, .fill = colors::kSand, .outline = colors::kDarkTimber});
    add_image_in("rune_slot", {kSlot.x + 2, kSlot.y + 2, kSlot.width - 4, kSlot.height - 4});
    rune_ = &add_image({}, {kSlot.x + 3, kSlot.y + 3});
    add_tap_area(kSlot, [this] { but_new_es_click(); });
}

void kirka_planet_item::add_buttons() {
    const auto add_green = [this](Point at, Text label, Action on_click) {
        return &add_button({.look = kGreenButton, .at = at, .label = label, .on_click = std::move(on_click)});
    };
    add_green(kUpperButton, Text::Insert, [this] { but_new_es_click(); });
    take_out_ = add_green(kLowerButton, Text::TakeOut, [this] { but_remove_es_click(); });
    // Added after Insert at the same point, so that it lies on top and takes its place while a
    // take-out runs.
    if (Main::offers_adverts()) {
        instantly_ = add_green(kUpperButton, Text::Instantly, [this] { button_moment_click(); });
    }
}

void kirka_planet_item::redraw() {
    const int kind = Kirka::es_kirk_array[nomer];
    rune_->new_preload_texture(pictures::rune(kind));
    odds_->show(nomer);

    const bool taking_out = rune_slots::is_taking_out(nomer);
    if (instantly_ != nullptr) instantly_->set_visible(taking_out);
    // Kind 0 means an empty slot, with nothing to take out. During a take-out the clock stands at
    // this button's place, so the button is hidden then too.
    take_out_->set_visible(kind > 0 && !taking_out);
    clock_->set_visible(false);
    if (taking_out) clock_->slide_in();
    // Writes the time at once, so the clock doesn't slide in with an old or empty figure.
    ef();
}

void kirka_planet_item::ef() {
    if (rune_slots::is_taking_out(nomer)) clock_->show_time_left(rune_slots::time_left_ms(nomer));
}

void kirka_planet_item::but_new_es_click() {
    // A drag of the list can end on the slot or on Insert, and must not open the picker.
    if (!list_.dragged()) handlers_.choose_rune(nomer);
    Main::ask_for_interstitial();
}

void kirka_planet_item::but_remove_es_click() {
    // If the model refuses to start, nothing has changed and the row stays as it is.
    if (rune_slots::start_take_out(nomer)) redraw();
}

void kirka_planet_item::button_moment_click() {
    // Must be set before either branch, because skip_wait carries no number and the model has to
    // know which take-out to end.
    rune_slots::nomer_for_ad_remov = nomer;
    if (Main::vip_ad_mode == 1) {
        handlers_.skip_wait();
    } else {
        Main::show_adver(AdvertType::Rewarded, Placement::InstantTakeOut);
    }
}
