/*
 * Joins the crystal balance, the list of prestige cards and a button to the restart panel.
 * refresh() is also the callback that each card runs after a press, because one purchase changes
 * the balance and with it what the other cards can offer. It needs both parts, so it can run only
 * after InitScreen().
 */
#include "screens/upgrades/scr3_sprite_prestige.h"

#include "core/shell.h"
#include "screens/common/crystal_balance.h"
#include "screens/common/scene.h"
#include "screens/menu/menu_sprite.h"
#include "screens/upgrades/scr3_prestige_zone.h"

namespace {

void click_gotop() {
    Main::log_event("scr3_pres_button_goto_prestige");
    scene::scr_menu->open_on_restart_panel();
}

}  // namespace

void scr3_sprite_prestige::InitScreen() {
    add_page(Side::Prestige, Text::Prestige, 90, 215);
    text_2 = &add<CrystalBalance>({562, 56});
    zone = &add<scr3_prestige_zone>({kListLeft, 93}, static_cast<int>(kPanelRight - kListLeft), [this] { refresh(); });
    add_way_to_restart();
}

void scr3_sprite_prestige::add_way_to_restart() {
    add_text({.box = {38, 312, 370, 50}, .text = Text::HowToGetCrystals, .size = 15});
    add_button({.look = kWideButton, .at = {419, 309}, .label = Text::GoToPrestige, .on_click = click_gotop});
}

void scr3_sprite_prestige::refresh() {
    text_2->refresh();
    zone->refresh_texts();
}

void scr3_sprite_prestige::repos() {
    zone->repos();
}
