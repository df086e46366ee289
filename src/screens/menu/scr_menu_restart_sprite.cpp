/*
 * Lays out the restart panel and keeps its figures current from L_prestige::outlook(). The layout
 * is built once, with the price line and the crystal's place taken from the outlook of that
 * moment; the other figures stay blank until Draw_screen fills them. Draw_screen may be called
 * each frame but works only when its counter is due, and it takes one outlook for all the lines,
 * so that they agree. The buttons and the veil just run the actions given to the constructor.
 */
#include "screens/menu/scr_menu_restart_sprite.h"

#include "core/q.h"
#include "model/prestige/l_prestige.h"
#include "screens/common/trim.h"

using L_prestige::Goal;
using L_prestige::Outlook;
using q::get_string_many;

namespace {

constexpr Point kPanelPlace{kPage.x, 54};
constexpr Rect kFigures{22, 106, 586, 104};
/// The crystals line stands level with the crystal, and moves up when the Ice line joins it.
constexpr Rect kCrystalsLine{30, 143, 218, 30};
constexpr double kCrystalsLineRaised = 129;
constexpr Rect kIceLine{30, 160, 218, 26};
/// Without a goal at their right, the crystal and its lines move this far to stand in the middle.
constexpr double kCentringShift = 90;
/// The goal ends well inside the card, with its crystal after the last word.
constexpr Rect kGoalLine{336, 140, 230, 36};
constexpr Point kGoalCrystal{569, 156};
constexpr double kButtonsTop = 268;

// The number stands between two translated pieces, so each language settles what goes before and
// after it.
std::string price_line(const Outlook& outlook) {
    return text(Text::CrystalBonusBeforePercent) + std::to_string(outlook.price_percent) +
           text(Text::CrystalBonusAfterPercent);
}

// The crystals held are read from the model directly; the outlook supplies just those that a reset
// would add.
std::string crystals_line(const Outlook& outlook) {
    return get_string_many(L_prestige::crystals()) + " (+" + get_string_many(outlook.new_crystals) + " " +
           text(Text::NewCrystalsAfterCount) + ")";
}

std::string ice_line(const Outlook& outlook) {
    return text(Text::IceBonus) + "+" + q::shortest(outlook.ice_percent) + text(Text::PercentSign) + " (+" +
           get_string_many(outlook.ice_crystals) + ")";
}

std::string hint(const Goal& goal) {
    std::string reward = get_string_many(goal.crystals);
    // With one_percent set, the amount moves into brackets behind the words for the share;
    // otherwise it stands bare. The closing words below follow both forms.
    if (goal.one_percent) reward = text(Text::CrystalShareBefore) + " (" + reward + ")";
    return text(Text::NeedToEarnBeforeMoney) + get_string_many(goal.money_needed) + "$ " +
           text(Text::NeedToEarnAfterMoney) + reward + text(Text::CrystalShareAfter);
}

}  // namespace

void scr_menu_restart_sprite::InitScreen() {
    // The veil goes in before the panel and so lies beneath it.
    add_veil(on_cancel_);
    Screen& panel = add_panel("fon3_4", kPanelPlace);
    panel.add_text({.box = {40, 20, 550, 80}, .text = Text::ResetExplanation, .size = 14});
    add_figures(panel);
    price_line_ = &panel.add_text({.box = {30, 216, 570, 44}, .text = price_line(L_prestige::outlook())});
    add_buttons(panel);
}

void scr_menu_restart_sprite::add_figures(Screen& panel) {
    add_card(panel, kFigures);
    crystals_ = &panel.add({});
    // Placed during the build, so that the group already stands right before the first due
    // Draw_screen.
    place_crystal(L_prestige::outlook());
    crystals_->add_image("crystal_halo", {244, 111});
    crystals_->add_image("perl", {260, 130});
    text2 = &crystals_->add_text({.box = kCrystalsLine, .size = 22, .align = Align::Right});
    text2_2 = &crystals_->add_text({.box = kIceLine, .align = Align::Right});
    text_when_new_perl =
        &panel.add_text({.box = kGoalLine, .size = 12, .color = colors::kDarkTimber, .align = Align::Right});
    goal_crystal_ = &panel.add_image("perlx_ss", kGoalCrystal);
    // Stays hidden until an outlook brings a goal, because without the goal's text it would stand
    // alone at the right.
    goal_crystal_->set_visible(false);
}

void scr_menu_restart_sprite::add_buttons(Screen& panel) {
    panel.add_button({.look = kMenuButton, .at = {75, kButtonsTop}, .label = Text::Reset, .on_click = on_reset_});
    panel.add_button({.look = kMenuButton, .at = {355, kButtonsTop}, .label = Text::Cancel, .on_click = on_cancel_});
}

void scr_menu_restart_sprite::place_crystal(const Outlook& outlook) {
    // With a goal the group keeps its designed place. Without one it moves 90 to the right, which
    // takes the crystal picture from x 260 to 350.
    crystals_->place({outlook.goal ? 0 : kCentringShift, 0});
}

void scr_menu_restart_sprite::Draw_screen() {
    if (!qcv.due()) return;
    const Outlook outlook = L_prestige::outlook();
    price_line_->set_text(price_line(outlook));
    text2->set_text(crystals_line(outlook));
    place_crystal(outlook);
    if (outlook.ice_percent > 0) {
        // Raised from 143 to 129, the line's box of height 30 ends at 159, just above the Ice
        // line's box at 160.
        text2->set_y(q::r(kCrystalsLineRaised));
        text2_2->set_text(ice_line(outlook));
    }
    // The goal is optional, so it must be tested before it is read. The hint and its crystal
    // appear together.
    if (outlook.goal) {
        text_when_new_perl->set_text(hint(*outlook.goal));
        goal_crystal_->set_visible(true);
    }
}
