/*
 * Photographs the altars' cards and dialogs in an early game, a late one and a late one with
 * adverts. Each tour starts its game, opens the altars' page and calls visit() for the altars it
 * wants; the table at the end gives the tours their names.
 */
#include "gallery.h"
#include "model/altars/l_planet.h"
#include "model/runes/l_essenc.h"

namespace {

void open_altars(gallery::Visitor& visitor) {
    visitor.open_tab(Tab::Runes);
    visitor.tap(visitor.picture("icon3"));
}

/// Shoots the altar's card, and then its dialog if it has one.
void visit(gallery::Visitor& visitor, Altar altar, const std::string& name) {
    // Altars count from 1 but pictures of the same name from 0, hence the - 1.
    visitor.tap(visitor.picture("amulet_bt1_60", L_planet::number(altar) - 1));
    visitor.wait(1.1);
    visitor.shoot(name);
    if (L_planet::is_fully_upgraded(altar)) return;

    // The dialog is opened at x 415, except for Water at 340 and Moon at 480.
    const double shift = altar == Altar::Water ? -75 : altar == Altar::Moon ? 65 : 0;
    visitor.tap({415 + shift, 308});
    visitor.shoot(name + "-dialog");
    visitor.tap({320, 470});
}

void first_runes() {
    games::early();
    // Added after early() has set up its game, so that these amounts are the ones shown.
    L_essenc::gain(L_planet::number(Altar::Water), 3);
    L_planet::meteor = 42;
}

void early(gallery::Visitor& visitor) {
    visitor.play(first_runes);
    open_altars(visitor);
    visit(visitor, Altar::Water, "altars-early-water");
    visit(visitor, Altar::Lightning, "altars-early-lightning");
    visit(visitor, Altar::Moon, "altars-early-moon");
}

void late(gallery::Visitor& visitor) {
    visitor.play(games::late);
    open_altars(visitor);
    for (int altar = 1; altar <= kAltarCount; ++altar)
        visit(visitor, static_cast<Altar>(altar), "altars-late-" + std::to_string(altar));
}

void with_adverts(gallery::Visitor& visitor) {
    visitor.play([] {
        games::late();
        // Builds on the late game, so it has to come second.
        games::with_adverts();
    });
    open_altars(visitor);
    visit(visitor, Altar::Lightning, "altars-adverts-lightning");
    visit(visitor, Altar::Lava, "altars-adverts-lava");
    visit(visitor, Altar::Moon, "altars-adverts-moon");
}

const gallery::Tours tours{{"altars-early", early}, {"altars-late", late}, {"altars-adverts", with_adverts}};

}  // namespace
