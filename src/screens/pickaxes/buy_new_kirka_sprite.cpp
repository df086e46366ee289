/*
 * Assembles the shop window around the grid of cards and links the grid to a scroll bar in the
 * desktop layout. The link runs both ways: the bar moves the grid through scroll_to, and each
 * lay-out of the grid calls follow_grid to update the bar. Closing only lowers a flag in the model
 * and counts the closings, which ef later reads to decide on the mobile offer.
 */
#include "screens/pickaxes/buy_new_kirka_sprite.h"

#include "core/adverts.h"
#include "core/q.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "screens/common/trim.h"
#include "screens/pickaxes/buy_new_kirka_mobile_ad.h"
#include "screens/pickaxes/buy_new_kirka_zone.h"
#include "widgets/uni_scroll.h"

void buy_new_kirka_sprite::InitScreen() {
    const Rect window{0, 0, 630, 430};
    add_frame({.box = window, .border = 5});
    zone = &add<buy_new_kirka_zone>({0, 35});
    add_window_trim(*this, window);
    add_image_in("poproshaika_fon", {-4, -5, 638, 40});
    add_text({.box = {42, 1, 546, 26}, .text = Text::PickaxeShopTitle});
    add_button({.look = kCross, .at = {-5, -20}, .on_click = [this] { cross_click(); }});
    if (Main::desk == 1) {
        add_scroll_bar();
        show_ad = &add_hidden<buy_new_kirka_mobile_ad>({});
    }
    // Comes last so that the first lay-out already finds the scroll bar and its on_repos link in
    // place.
    Redraw();
}

void buy_new_kirka_sprite::add_scroll_bar() {
    scroll_pickaxes = &add<Uni_scroll>({640, 35}, Uni_scroll::Settings{
                                                      .height = q::r(buy_new_kirka_zone::kViewHeight),
                                                      .look = "2",
                                                      .scroll_to = [this](int offset) { zone->scroll_to(offset); },
                                                  });
    zone->on_repos = [this] { follow_grid(); };
}

void buy_new_kirka_sprite::follow_grid() {
    // The grid scrolls up by taking negative offsets, so the sign is turned to give the bar a
    // positive length.
    scroll_pickaxes->real_height_big = -zone->end_offset();
    scroll_pickaxes->repaint_polz();
    scroll_pickaxes->repos(zone->pos);
}

void buy_new_kirka_sprite::Redraw() {
    zone->redraw();
}

void buy_new_kirka_sprite::ef() {
    // The counter starts at 10 and must exceed it, so one closing is enough for the offer to
    // appear at the next opening. After the reset to 0 it takes eleven. The null test comes first
    // because the mobile layout never creates the popup.
    if (show_ad != nullptr && Main::key_mobile_ad == 1 && index_show_ad > kClosingsBetweenOffers) {
        index_show_ad = 0;
        show_ad->show();
    }
    zone->ef_animation();
}

void buy_new_kirka_sprite::cross_click() {
    ++index_show_ad;
    Buy_new_kirka::visible = 0;
    Main::ask_for_interstitial();
}
