/*
 * Photographs the upgrades tab and its prestige page, through the same steps for an early and a
 * late game.
 */
#include "gallery.h"
#include "model/prestige/l_prestige.h"

namespace {

// The name of the game goes into each file name, which keeps the two tours from overwriting each
// other's six pictures.
void both_pages(gallery::Visitor& visitor, const std::string& game) {
    visitor.open_tab(Tab::Upgrades);
    visitor.shoot("upgrades-" + game);
    visitor.tap(visitor.label("x10"));
    visitor.shoot("upgrades-" + game + "-x10");

    visitor.tap(visitor.picture("vkl_2_b"));
    for (int view = 1; view <= 4; ++view) {
        visitor.shoot("prestige-page-" + game + "-" + std::to_string(view));
        // Each pull of 170 comes after the shot, so view 1 is the top of the page.
        visitor.drag({300, 290}, {0, -170});
    }
}

void early(gallery::Visitor& visitor) {
    visitor.play([] {
        games::early();
        L_prestige::now_count_prestige2 = 12;
    });
    both_pages(visitor, "early");
}

void late(gallery::Visitor& visitor) {
    visitor.play(games::late);
    both_pages(visitor, "late");
}

const gallery::Tours tours{{"upgrades-early", early}, {"upgrades-late", late}};

}  // namespace
