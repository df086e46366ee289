#include "screens/runes/sets/buy_new_ess.h"

#include "model/runes/rune_sets.h"
#include "screens/common/crystal_balance.h"
#include "screens/common/page_frame.h"
#include "screens/runes/sets/buy_new_ess_no_perl.h"
#include "screens/runes/sets/buy_new_ess_zone.h"

namespace {

constexpr Point kStrip{20, 102};

}  // namespace

void buy_new_ess::InitScreen() {
    add_veil();
    Screen& page = add_layer();
    add_heading(page);
    zone = &page.add<buy_new_ess_zone>(kStrip, [this](int set) { choose(set); });
    page.add_text({.box = {110, 322, 420, 42}, .text = Text::RuneShopTip, .size = 15, .color = colors::kDarkTimber});
    scr_no_perl = &add_hidden<buy_new_ess_no_perl>({});
}

void buy_new_ess::add_heading(Screen& page) {
    // The caption stands aside to share its line with the balance.
    runtime::TextField& caption = add_page_frame(page, Text::RuneShopTitle, [this] { hide(); }).caption;
    runtime::TextFormat format = caption.format();
    format.align = Align::Left;
    caption.set_format(format);

    balance_ = &page.add<CrystalBalance>({586, 56});
}

void buy_new_ess::open() {
    redraw();
    show();
}

void buy_new_ess::redraw() {
    balance_->refresh();
    zone->redraw();
}

void buy_new_ess::choose(int set) {
    if (rune_sets::can_afford(set)) {
        on_buy_(set, kStrip + zone->pouch_of(set));
    } else {
        scr_no_perl->repaint(set);
        scr_no_perl->show();
    }
}
