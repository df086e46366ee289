/*
 * Pairs an icon with an amount from the L_new_gem_idle totals. InitScreen builds the tile and
 * fills it once, and later Draw_screen calls reread the totals into the same tile.
 */
#include "screens/rewards/scr_new_gem_idle_item.h"

#include "core/q.h"
#include "model/workers/l_new_gem_idle.h"
#include "screens/common/pictures.h"

void scr_new_gem_idle_item::InitScreen() {
    add_image("card_res_h40");
    add_image(nomer == kEssences ? "piece_30" : pictures::small_metal(nomer), {5, 5});
    amount_ = &add_text({.box = {38, 2, 76, 35}});
    Draw_screen();
}

void scr_new_gem_idle_item::Draw_screen() {
    const double amount = nomer == kEssences ? L_new_gem_idle::total_meteor : L_new_gem_idle::new_gem[nomer];
    amount_->set_text(q::get_string_many(amount));
    set_visible(amount > 0);
}
