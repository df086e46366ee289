/*
 * Photographs the pickaxe shop, the insertion of runes into pickaxes and the rune picker, in
 * early, late, desktop and advert games. The tours share helpers that open a panel from its tab,
 * and then walk on from panel to panel. Each tap relies on the screen the step before it left, so
 * the order of steps within a tour matters.
 */
#include "core/adverts.h"
#include "gallery.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/l_essenc.h"

namespace {

using gallery::Visitor;

void open_shop(Visitor& visitor) {
    visitor.open_tab(Tab::Mine);
    visitor.tap(visitor.picture("kirka_70"));
}

void open_shop_for_worker(Visitor& visitor) {
    visitor.open_tab(Tab::Workers);
    // The button has one picture when lit and another when not, so the lit one is counted first
    // and the name to tap is chosen from that.
    const bool lit = visitor.count_pictures("button_worker") > 0;
    visitor.tap(visitor.picture(lit ? "button_worker" : "button_worker_unactive"));
}

void open_insertion(Visitor& visitor) {
    visitor.open_tab(Tab::Runes);
    visitor.tap(visitor.picture("icon2"));
}

// The runes are added after early(), on top of what it sets up. The advert tour starts from this
// state too, and needs it to offer something to take out.
void early_with_runes() {
    games::early();
    L_essenc::gain(1, 4);
    L_essenc::gain(2, 0);
    Kirka::es_kirk_array[1] = 3;
}

void early_shop(Visitor& visitor) {
    visitor.play(games::early);
    open_shop(visitor);
    visitor.shoot("pickaxe-shop-early");
    // From here each panel is reached through the last: the shop's empty slot leads to the
    // pickaxe's details, and those lead to the rune picker.
    visitor.tap(visitor.picture("ess0"));
    visitor.shoot("pickaxe-info-empty");
    visitor.tap(visitor.label(Text::GoToRuneSelection));
    visitor.shoot("rune-picker-no-runes");
}

void crew_shop(Visitor& visitor) {
    visitor.play(games::early);
    open_shop_for_worker(visitor);
    visitor.shoot("pickaxe-shop-worker");
}

void late_shop(Visitor& visitor) {
    visitor.play(games::late);
    open_shop_for_worker(visitor);
    visitor.tap(visitor.label(Text::BuyMaxPickaxes));
    visitor.shoot("pickaxe-shop-late-worker");
    // The worker's shop is closed before the tab is changed and the shop opened again from the
    // mine.
    visitor.tap(visitor.picture("buy_new_kirka_cross"));
    open_shop(visitor);
    visitor.drag({320, 400}, {0, -300});
    visitor.shoot("pickaxe-shop-late");
    visitor.tap(visitor.picture("ess9"));
    visitor.shoot("pickaxe-info-late");
}

void desktop_shop(Visitor& visitor) {
    visitor.play([] {
        games::early();
        Main::desk = 1;
        Main::key_mobile_ad = 1;
    });
    open_shop(visitor);
    visitor.shoot("pickaxe-shop-desktop");
    visitor.tap(visitor.picture("buy_new_kirka_cross"));
    // Nothing is set between the two pictures; the promotion is expected on the second opening,
    // after the first has been closed.
    open_shop(visitor);
    visitor.shoot("pickaxe-shop-promotion");
}

void early_insertion(Visitor& visitor) {
    visitor.play(early_with_runes);
    open_insertion(visitor);
    visitor.shoot("rune-insertion-early");
    // This tap and the next are a chain: the first opens the picker, and the second tries to put a
    // rune in from there.
    visitor.tap(visitor.label(Text::Insert));
    visitor.shoot("rune-picker-early");
    visitor.tap(visitor.label(Text::SelectRune));
    visitor.shoot("rune-picker-slot-taken");
}

void late_insertion(Visitor& visitor) {
    visitor.play(games::late);
    open_insertion(visitor);
    // Thirty pulls of 240 add up to 7200 units of upward travel, to bring the end of a long list
    // into view before its button is tapped.
    for (int i = 0; i < 30; ++i) visitor.drag({100, 350}, {0, -240});
    visitor.tap(visitor.label(Text::TakeOut));
    visitor.wait(1);
    visitor.shoot("rune-insertion-late");
    visitor.tap(visitor.label(Text::Insert));
    // The picker's list is pulled five times by 280, which makes 1400 units.
    for (int i = 0; i < 5; ++i) visitor.drag({280, 350}, {0, -280});
    visitor.shoot("rune-picker-late");
}

void insertion_with_adverts(Visitor& visitor) {
    visitor.play([] {
        early_with_runes();
        games::with_advert_service();
    });
    open_insertion(visitor);
    visitor.tap(visitor.label(Text::TakeOut));
    visitor.wait(1);
    visitor.shoot("rune-insertion-adverts");
}

const gallery::Tours tours{
    {"pickaxes-early", early_shop},
    {"pickaxes-crew", crew_shop},
    {"pickaxes-late", late_shop},
    {"pickaxes-desktop", desktop_shop},
    {"insertion-early", early_insertion},
    {"insertion-late", late_insertion},
    {"insertion-adverts", insertion_with_adverts},
};

}  // namespace
