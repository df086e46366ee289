/*
 * Photographs the rune screens: the hub, the shop, the draw of each set, and the fusions. Every
 * tour sets up its crystals or runes, opens the runes tab and goes on by taps. The fusion tours
 * with and without adverts share both their runes and their first steps, so a change to those
 * helpers alters both sets of pictures.
 */
#include "core/adverts.h"
#include "gallery.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "model/runes/rune_sets.h"
#include "screens/common/pictures.h"

namespace {

using gallery::Visitor;

void first_visit(Visitor& visitor) {
    visitor.play([] {
        games::early();
        // The tour counts on 2500 crystals being too few for the set at index 1, yet enough to buy
        // the first one.
        L_prestige::now_count_prestige2 = 2500;
    });
    visitor.open_tab(Tab::Runes);
    visitor.shoot("runes-hub");
    visitor.tap(visitor.picture("icon3"));
    visitor.shoot("runes-altars-locked");
    visitor.tap(visitor.label(kOk));
    visitor.tap(visitor.picture("icon1"));
    visitor.shoot("fusion-no-runes");
    // The fusion panel is left by its cross, as the hub's button for new runes is needed next.
    visitor.tap(visitor.picture(kCross.up));

    visitor.tap(visitor.label(Text::BuyNewRunes));
    visitor.shoot("rune-shop-early");
    visitor.tap(visitor.label(Text::BuyRuneSet, 1));
    visitor.shoot("rune-shop-too-dear");
    visitor.tap(visitor.label(kOk));
    visitor.tap(visitor.label(Text::BuyRuneSet));
    // Less than half a second after the purchase, the runes are still on their way; a longer wait
    // would miss them.
    visitor.wait(0.45);
    visitor.shoot("rune-draw-in-flight");
    visitor.tap(visitor.label(Text::BuySameSetAgain));
    visitor.wait(2);
    visitor.shoot("rune-draw-last-crystals");
}

void every_set(Visitor& visitor) {
    constexpr int kSetsInView = 5;
    visitor.play([] {
        games::late();
        L_prestige::now_count_prestige2 = 1.23e19;
    });
    visitor.open_tab(Tab::Runes);
    visitor.tap(visitor.label(Text::BuyNewRunes));
    // Sets are numbered from one, so the last number is included.
    for (int set = 1; set <= rune_sets::number_sets; ++set) {
        // The first five sets are bought without scrolling. At the sixth the shelf is pulled 300
        // to the left, once, and stays there for the rest.
        if (set == kSetsInView + 1) {
            visitor.drag({500, 210}, {-300, 0});
            visitor.shoot("rune-shop-late");
        }
        // Looked up anew for each set and after the pull, because scrolling moves the stars.
        const Point stars = visitor.centre_of(visitor.picture(pictures::numbered("stars", set)));
        // The buy button is found by its place, 130 units below the centre of the stars, so a new
        // layout of the tile needs a new offset.
        visitor.tap(stars + Point{0, 130});
        // Long enough for the draw to finish, so that the picture shows the result and Close can
        // be tapped.
        visitor.wait(3.5);
        visitor.shoot(pictures::numbered("rune-draw-set-", set));
        visitor.tap(visitor.label(Text::Close));
    }
}

void give_three_kinds() {
    games::early();
    // The amounts run from plenty down to very few, 1240, 37 and 4, so that one game serves both
    // fusions that start and one that is refused.
    L_essenc::gain(1, 1240);
    L_essenc::gain(2, 37);
    L_essenc::gain(3, 4);
}

void start_two_fusions(Visitor& visitor) {
    visitor.open_tab(Tab::Runes);
    visitor.tap(visitor.picture("icon1"));
    // The later button goes first: index 0 then still means the same button, whether or not a
    // started fusion takes its label away.
    visitor.tap(visitor.label(Text::Fuse, 1));
    visitor.tap(visitor.label(Text::Fuse, 0));
    visitor.wait(2);
}

void fusions(Visitor& visitor) {
    visitor.play(give_three_kinds);
    start_two_fusions(visitor);
    visitor.shoot("fusion-running");
    // With two fusions running, this tap is meant for the kind with too few runes.
    visitor.tap(visitor.label(Text::Fuse));
    visitor.shoot("fusion-too-few");
}

void late_fusions(Visitor& visitor) {
    visitor.play(games::late);
    visitor.open_tab(Tab::Runes);
    visitor.tap(visitor.picture("icon1"));
    visitor.shoot("fusion-late");
    // Three pulls of 480 to the left, 1440 units in all, lead to the far end.
    for (int pull = 0; pull < 3; ++pull) visitor.drag({560, 170}, {-480, 0});
    visitor.shoot("fusion-late-end");
}

void fusions_with_adverts(Visitor& visitor) {
    visitor.play([] {
        give_three_kinds();
        games::with_advert_service();
    });
    start_two_fusions(visitor);
    visitor.watch_advert(Placement::HundredRuneFusion);
    visitor.shoot("fusion-adverts");
}

const gallery::Tours tours{{"runes-first-visit", first_visit},
                           {"runes-sets", every_set},
                           {"runes-fusion", fusions},
                           {"runes-fusion-late", late_fusions},
                           {"runes-fusion-adverts", fusions_with_adverts}};

}  // namespace
