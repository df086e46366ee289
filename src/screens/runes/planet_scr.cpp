#include "screens/runes/planet_scr.h"

#include "core/adverts.h"
#include "model/altars/l_planet.h"
#include "model/pickaxes/kirka.h"
#include "screens/altars/planet_page_scr.h"
#include "screens/common/notice.h"
#include "screens/common/page_frame.h"
#include "screens/common/pictures.h"
#include "screens/runes/fusion/essenc_page_scr.h"
#include "screens/runes/insertion/kirka_page_scr.h"
#include "screens/runes/sets/buy_new_ess.h"
#include "screens/runes/sets/get_new_ess_scr.h"
#include "widgets/text_tooltip.h"

namespace {

constexpr Point kFirstIcon{40, 108};
constexpr int kIconStep = 195;

}  // namespace

void planet_scr::InitScreen() {
    add_page_frame(*this, Text::RunesHubTitle, [this] { cross_button_click(); });
    add_icon(0, "icon1", Text::TooltipFusion, [this] { left_button_click(); });
    add_icon(1, "icon2", Text::TooltipInsertion, [this] { center_button_click(); });
    add_icon(2, "icon3", Text::TooltipAltars, [this] { right_button_click(); });
    add_button({
        .look = kLargeButton,
        .at = {220, 296},
        .label = Text::BuyNewRunes,
        .label_size = 16,
        .on_click = [this] { buy_new_ess_click(); },
    });
    add_pages();
    add_popups();
}

void planet_scr::add_pages() {
    // A fusion may end while the player is choosing a rune.
    ecc_scr = &add_hidden<essenc_page_scr>({}, [this] { kirk_scr->redraw_picker(); });
    kirk_scr = &add_hidden<kirka_page_scr>({});
    plan_scr = &add_hidden<planet_page_scr>({});
}

void planet_scr::add_popups() {
    no_kirk_scr = &add_hidden<Notice>({}, Notice::Settings{.message = Text::LockedUntilEighthPickaxe,
                                                           .picture = pictures::pickaxe(Kirka::kFirstEssencePickaxe),
                                                           .veil_closes = true,
                                                           .on_ok = Main::ask_for_interstitial});
    _buy_new_ess = &add_hidden<buy_new_ess>({}, [this](int set, Point pouch) { _get_new_ess_scr->buy(set, pouch); });
    _get_new_ess_scr = &add_hidden<get_new_ess_scr>({}, [this] { _buy_new_ess->redraw(); });
}

void planet_scr::add_icon(int column, std::string_view picture, Text hint, Action on_click) {
    LabelledButton& icon = add_button(
        {.look = {picture}, .at = {kFirstIcon.x + kIconStep * column, kFirstIcon.y}, .on_click = std::move(on_click)});
    Main::myTextTooltip->Register(icon, text(hint));
}

void planet_scr::open() {
    ecc_scr->set_visible(false);
    kirk_scr->set_visible(false);
    plan_scr->set_visible(false);
    no_kirk_scr->hide();
}

void planet_scr::left_button_click() {
    ecc_scr->set_visible(true);
    ecc_scr->redraw();
}

void planet_scr::center_button_click() {
    kirk_scr->set_visible(true);
    kirk_scr->redraw();
}

void planet_scr::right_button_click() {
    if (!L_planet::altars_unlocked()) {
        no_kirk_scr->show();
        return;
    }
    plan_scr->open();
}

void planet_scr::buy_new_ess_click() {
    _buy_new_ess->open();
}

void planet_scr::ef() {
    ecc_scr->ef();
    plan_scr->ef();
}

void planet_scr::check_take_outs() {
    kirk_scr->ef();
}

void planet_scr::get_altar_reward() {
    plan_scr->get_reward();
}

void planet_scr::get_reward_moment_remov() {
    kirk_scr->get_reward_moment_remov();
}

void planet_scr::get_reward_ess() {
    ecc_scr->get_reward_ess();
}

void planet_scr::get_helper_bonus() {
    ecc_scr->get_helper_bonus();
}
