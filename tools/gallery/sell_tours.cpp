/*
 * Photographs the sell tab in an early and a late game, the late one also at the end of its list.
 */
#include "gallery.h"

namespace {

using gallery::Visitor;

void early(Visitor& visitor) {
    visitor.play(games::early);
    visitor.open_tab(Tab::Sell);
    visitor.wait(0.5);
    visitor.shoot("sell-early");
}

void late(Visitor& visitor) {
    visitor.play(games::late);
    visitor.open_tab(Tab::Sell);
    visitor.wait(2.5);
    visitor.tap(visitor.label(Text::AutoSellAtAnyPrice));
    visitor.shoot("sell-late");
    // Six pulls of 200 make 1200 units of upward travel; a longer list may need more of them.
    for (int i = 0; i < 6; ++i) visitor.drag({320, 280}, {0, -200});
    visitor.shoot("sell-late-end");
}

const gallery::Tours tours{{"sell-early", early}, {"sell-late", late}};

}  // namespace
