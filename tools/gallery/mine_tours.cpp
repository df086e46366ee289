/*
 * Photographs the mine in a new, an early and a late game, and with an advert on offer. Where a
 * picture needs a certain event, the tour calls the game's own code for it instead of playing on
 * until it happens.
 */
#include "core/main_param.h"
#include "core/shell.h"
#include "gallery.h"
#include "model/listener.h"
#include "model/market/l_scr_4.h"
#include "screens/mine/scr1_sprite.h"

namespace {

using gallery::Visitor;

constexpr Point kMineMouth{400, 200};

// Each tap is followed by a quarter of a second, so four taps bring one second of waiting.
void dig(Visitor& visitor, int taps) {
    for (int i = 0; i < taps; ++i) {
        visitor.tap(kMineMouth);
        visitor.wait(0.25);
    }
}

void new_game(Visitor& visitor) {
    visitor.play();
    visitor.wait(0.5);
    visitor.shoot("mine-new");
}

void early(Visitor& visitor) {
    visitor.play(games::early);
    dig(visitor, 4);
    visitor.shoot("mine-early");
}

void late(Visitor& visitor) {
    visitor.play([] {
        games::late();
        main_param::prize_time_game = Main::now_date_time;
        L_scr_4::toggle_any_price();
    });
    visitor.wait(2.5);
    dig(visitor, 3);
    // Reported straight to the listener, so the picture does not depend on the digging to turn up
    // essences.
    model::listener().essences_found(1.23e12);
    visitor.shoot("mine-late");
}

void offer(Visitor& visitor) {
    visitor.play([] {
        games::early();
        games::with_adverts();
    });
    // Must be set before the call below, which asks for the offer by hand.
    visitor.device.advert_ready = true;
    Main::get_posible_ads_for_bonus_gems();
    visitor.wait(0.5);
    visitor.shoot("mine-offer");
}

const gallery::Tours tours{{"mine-new", new_game}, {"mine-early", early}, {"mine-late", late}, {"mine-offer", offer}};

}  // namespace
