/*
 * Sets out three chest cards in a row and gives only the first a tap action. That action takes a
 * prize from gifts::open_chest and hands it to the award popup, which pays it once its Ok is
 * clicked.
 */
#include "screens/rewards/bonus_scr.h"

#include "screens/common/trim.h"
#include "screens/rewards/bonus_scr_award.h"

void bonus_scr::InitScreen() {
    add_image("poproshaika_fon");
    add_text({.box = {24, 4, 582, 32}, .text = "Для открытия бонусных сундуков нужны ключи", .size = 20});
    add_image("fon3_4", {0, 40});

    add_chest(35, [this] { chest1_click(); });
    add_chest(227);
    add_chest(419);
    add_button({.look = kMenuButton, .at = {99, 300}, .label = "Получить ключ бесплатно", .label_size = 14});
    add_button({.look = kMenuButton, .at = {331, 300}, .label = "Купить несколько ключей", .label_size = 14});
    award_ = &add_hidden<bonus_scr_award>({});
}

void bonus_scr::add_chest(double x, Action on_click) {
    add_card(*this, {x, 80, 176, 196});
    add_button({.look = {"locked_chest"}, .at = {x + 8, 98}, .on_click = std::move(on_click)});
}

// Relies on award_, so InitScreen has to have run.
void bonus_scr::chest1_click() {
    award_->present(gifts::open_chest());
}
