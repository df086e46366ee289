/*
 * Connects the pickaxe list, the rune picker and the model's take-out timers. A tap in a row
 * reaches open_picker, and a rune set in the picker comes back through on_rune_set to redraw.
 * redraw ends due take-outs first, so that the rows and the picker show slots as they are now.
 */
#include "screens/runes/insertion/kirka_page_scr.h"

#include "model/runes/rune_slots.h"
#include "screens/common/page_frame.h"
#include "screens/runes/insertion/kirka_planet_item.h"
#include "screens/runes/insertion/kirka_planet_zone.h"
#include "screens/runes/insertion/kirka_spisok_essen.h"

namespace {

bool finish_due_take_outs() {
    bool any = false;
    // finish_if_due stands on the left of ||, so it runs for every pickaxe. The other way round,
    // the first success would skip the rest until a later call.
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) any = rune_slots::finish_if_due(pickaxe) || any;
    return any;
}

}  // namespace

void kirka_page_scr::InitScreen() {
    cross_button = &add_page_frame(*this, Text::InsertionTitle, [this] { set_visible(false); }).cross;
    zone = &add<kirka_planet_zone>({20, 90}, kirka_planet_item::Handlers{
                                                 .choose_rune = [this](int pickaxe) { open_picker(pickaxe); },
                                                 .skip_wait = [this] { get_reward_moment_remov(); },
                                             });
    spisok_es = &add_hidden<kirka_spisok_essen>({}, kirka_spisok_essen::Settings{
                                                        .veil_closes = true,
                                                        .on_closed = [this] { cross_button->set_visible(true); },
                                                        .on_rune_set = [this] { redraw(); },
                                                    });
}

void kirka_page_scr::redraw() {
    finish_due_take_outs();
    zone->redraw();
    redraw_picker();
}

void kirka_page_scr::redraw_picker() {
    spisok_es->redraw();
}

void kirka_page_scr::ef() {
    // Runs before the test of shown(), so take-outs end while the page is hidden; only the
    // countdown texts wait for the page to be shown.
    if (finish_due_take_outs()) redraw();
    if (shown()) zone->ef();
}

void kirka_page_scr::get_reward_moment_remov() {
    if (rune_slots::get_reward_moment_remov()) redraw();
}

void kirka_page_scr::open_picker(int pickaxe) {
    // The picker has a cross of its own, so the page's is hidden here and brought back by
    // on_closed.
    cross_button->set_visible(false);
    redraw();
    spisok_es->open(pickaxe);
}
