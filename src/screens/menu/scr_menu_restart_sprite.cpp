#include "screens/menu/scr_menu_restart_sprite.h"

#include "core/q.h"
#include "model/prestige/l_prestige.h"

using L_prestige::Goal;
using L_prestige::Outlook;
using q::get_string_many;

namespace {

constexpr Point kPanelPlace{kPage.x, 54};
constexpr Rect kFigures{30, 106, 570, 104};
/// The crystals line stands level with the crystal, and moves up when the Ice line joins it.
constexpr Rect kCrystalsLine{36, 145, 234, 26};
constexpr double kCrystalsLineRaised = 132;
constexpr Rect kIceLine{36, 158, 234, 26};
constexpr double kButtonsTop = 268;

std::string price_line(const Outlook& outlook) {
    return text(Text::CrystalBonusBeforePercent) + std::to_string(outlook.price_percent) +
           text(Text::CrystalBonusAfterPercent);
}

std::string crystals_line(const Outlook& outlook) {
    return get_string_many(L_prestige::crystals()) + " ( +" + get_string_many(outlook.new_crystals) + " " +
           text(Text::NewCrystalsAfterCount) + " )";
}

std::string ice_line(const Outlook& outlook) {
    return text(Text::IceBonus) + "+" + q::shortest(outlook.ice_percent) + "% (+" +
           get_string_many(outlook.ice_crystals) + ")";
}

std::string hint(const Goal& goal) {
    std::string reward = get_string_many(goal.crystals);
    if (goal.one_percent) reward = text(Text::CrystalShareBefore) + " (" + reward + " ) ";
    return text(Text::NeedToEarnBeforeMoney) + get_string_many(goal.money_needed) + "$ " +
           text(Text::NeedToEarnAfterMoney) + reward + text(Text::CrystalShareAfter);
}

}  // namespace

void scr_menu_restart_sprite::InitScreen() {
    add_veil(on_cancel_);
    Screen& panel = add_panel("fon3_4", kPanelPlace);
    panel.add_text({.box = {40, 20, 550, 80}, .text = Text::ResetExplanation, .size = 14});
    add_figures(panel);
    price_line_ = &panel.add_text({.box = {30, 216, 570, 44}, .text = price_line(L_prestige::outlook())});
    add_buttons(panel);
}

void scr_menu_restart_sprite::add_figures(Screen& panel) {
    panel.add_frame({.box = kFigures, .fill = colors::kCream, .outline = colors::kDarkSand});
    text2 = &panel.add_text({.box = kCrystalsLine, .align = Align::Right});
    text2_2 = &panel.add_text({.box = kIceLine, .align = Align::Right});
    panel.add_image("perl", {274, 128});
    text_when_new_perl =
        &panel.add_text({.box = {336, 140, 236, 36}, .size = 12, .color = colors::kDarkTimber, .align = Align::Right});
    goal_crystal_ = &panel.add_image("perlx_ss", {574, 156});
    goal_crystal_->set_visible(false);
}

void scr_menu_restart_sprite::add_buttons(Screen& panel) {
    panel.add_button({.look = kMenuButton, .at = {75, kButtonsTop}, .label = Text::Reset, .on_click = on_reset_});
    panel.add_button({.look = kMenuButton, .at = {355, kButtonsTop}, .label = Text::Cancel, .on_click = on_cancel_});
}

void scr_menu_restart_sprite::Draw_screen() {
    if (!qcv.due()) return;
    const Outlook outlook = L_prestige::outlook();
    price_line_->set_text(price_line(outlook));
    text2->set_text(crystals_line(outlook));
    if (outlook.ice_percent > 0) {
        text2->set_y(q::r(kCrystalsLineRaised));
        text2_2->set_text(ice_line(outlook));
    }
    if (outlook.goal) {
        text_when_new_perl->set_text(hint(*outlook.goal));
        goal_crystal_->set_visible(true);
    }
}
