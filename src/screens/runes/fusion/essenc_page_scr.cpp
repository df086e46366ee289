/*
 * Joins the strip of rune cards to the fusion model and the advert rewards. Frame updates pass
 * through ef to the zone and its cards, while the two reward methods let the model act first and
 * touch a card only if it reports success.
 */
#include "screens/runes/fusion/essenc_page_scr.h"

#include "model/runes/fusion.h"
#include "screens/common/notice.h"
#include "screens/common/page_frame.h"
#include "screens/runes/fusion/essenc_page_zone.h"

void essenc_page_scr::InitScreen() {
    add_page_frame(*this, Text::FusionTitle, [this] { set_visible(false); });
    // The strip's pale wash lies in a tray.
    add_frame({.box = {18, 102, 604, 254}, .fill = colors::kSand, .outline = colors::kDarkSand});
    // The callback reads es_page_alert when it is called, so the notice can be created after the
    // zone.
    zone = &add<essenc_page_zone>(
        {20, 104}, [this] { es_page_alert->show(); }, on_fused_);
    es_page_alert =
        &add_hidden<Notice>({}, Notice::Settings{.message = Text::NotEnoughRunesToFuse, .picture = "icon1"});
}

void essenc_page_scr::redraw() {
    zone->repos();
    zone->redraw();
}

void essenc_page_scr::ef() {
    zone->ef();
}

void essenc_page_scr::get_helper_bonus() {
    if (fusion::get_helper_bonus()) zone->card(fusion::select_ess).show_figures();
}

void essenc_page_scr::get_reward_ess() {
    // show_finished, unlike show_figures above, also resets the card and runs the on_fused chain.
    if (fusion::get_reward_ess()) zone->card(fusion::nomer_es_reward_ad).show_finished();
}
