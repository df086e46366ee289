/*
 * Lays out the shop's cards together with the bar for folded rows and the bar for buy modes.
 * Everything meets in repos: it works out the fold, the height and the scroll offset, then places
 * both bars and the cards, and tells its listener. The state show_old_kirk moves from Folded
 * through Unfolding to Shown and never back, while hide_top_height is the distance by which the
 * cards are pulled up. Clicks change the state and call repos; ef_animation repeats it in each
 * frame of the unfolding.
 */
#include "screens/pickaxes/buy_new_kirka_zone.h"

#include <algorithm>
#include <string>

#include "model/pickaxes/buy_new_kirka.h"
#include "model/workers/l_scr_2.h"
#include "runtime/display/tween.h"
#include "screens/common/trim.h"
#include "screens/pickaxes/buy_new_kirka_card.h"

namespace {

constexpr int kColumns = 3;
// A whole division, so the pickaxe count has to be a multiple of three, or the last row would be
// missing from the scroll height.
constexpr int kRows = kPickaxeCount / kColumns;
constexpr Point kFirstCard{15, 5};
constexpr int kColumnStep = 205;
constexpr int kRowStep = 265;

constexpr int kOldRowsBarHeight = 50;
constexpr Rect kOldRowsBar{10, 0, 610, kOldRowsBarHeight};
constexpr double kUnfoldSeconds = 1;

constexpr int kModeBarStep = 70;
constexpr int kModeLabelMargin = 15;
constexpr int kSmallestCrew = 3;

/// Free workers are among the hired too, so they count twice.
bool offers_buy_modes() {
    // Two open workers of whom one is free give 2 + 1 = 3, which is already enough.
    return Buy_new_kirka::client != Buy_new_kirka::kPlayer &&
           L_scr_2::open_people + L_scr_2::free_worker >= kSmallestCrew;
}

}  // namespace

void buy_new_kirka_zone::add_rows() {
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) {
        array_card[pickaxe] = &add<buy_new_kirka_card>({}, pickaxe, *this);
    }
    // The bars are added after the cards so that they stay on top while rows slide past during the
    // unfolding.
    add_old_rows_bar();
    add_mode_bar();
}

void buy_new_kirka_zone::add_old_rows_bar() {
    Screen& bar = add({});
    bar.add_frame({.box = kOldRowsBar, .fill = colors::kSand});
    add_card_trim(bar, kOldRowsBar);
    hide_top_text = &bar.add_text({.box = {15, 5, 420, 40}, .size = 15});
    bar.add_button({.look = kGreenButton, .at = {440, 5}, .label = Text::Show, .label_size = 16, .on_click = [this] {
                        hide_top_click_show();
                    }});
    old_rows_bar_ = &bar;
}

void buy_new_kirka_zone::add_mode_bar() {
    mode_bar_ = &add({});
    add_card(*mode_bar_, {10, 0, 610, 68});
    buy_s = add_mode_option(
        {.at = {104, 6}, .label = Text::BuyOnePickaxe, .label_size = 14, .on_click = [this] { buy_s_click(); }}, 60);
    buy_all = add_mode_option(
        {.at = {340, 6}, .label = Text::BuyMaxPickaxes, .label_size = 12, .on_click = [this] { buy_all_click(); }},
        530);
}

buy_new_kirka_zone::ModeOption buy_new_kirka_zone::add_mode_option(ButtonSettings settings, double tick_x) {
    settings.look = kWideButton;
    settings.look.label_margin = kModeLabelMargin;
    const ModeOption option{.button = &mode_bar_->add_button(settings), .chosen = &mode_bar_->add({})};

    settings.look = {.up = kLitWideButton.up, .label_margin = kModeLabelMargin};
    // The lit copy stands for the mode already chosen, so it keeps the place and label but loses
    // the action.
    settings.on_click = {};
    option.chosen->add_button(settings);
    option.chosen->add_image("buy_new_kirka_card_button_in_use", {tick_x, 15});
    return option;
}

void buy_new_kirka_zone::ModeOption::mark(bool is_chosen) const {
    button->set_visible(!is_chosen);
    chosen->set_visible(is_chosen);
}

void buy_new_kirka_zone::redraw() {
    repos();
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) array_card[pickaxe]->Redraw();
}

void buy_new_kirka_zone::repos() {
    // Once unfolding has begun the fold must not be worked out again, as that would overwrite the
    // height the tween is changing.
    if (show_old_kirk == OldRows::Folded) fold_old_rows();
    const int mode_bar_height = offers_buy_modes() ? kModeBarStep : 0;
    content_size = runtime::to_int(kRows * kRowStep + mode_bar_height - hide_top_height);
    // Needs the new content_size, and has to run before pos is used below: a grid that has just
    // become shorter could otherwise stay scrolled past its end.
    clamp_offset();

    place_mode_bar();
    const double top = pos + mode_bar_height;
    old_rows_bar_->set_visible(show_old_kirk != OldRows::Shown);
    old_rows_bar_->place({0, top});
    place_cards(top - hide_top_height);
    if (on_repos) on_repos();
}

/// A buyer with nothing to fold away leaves the rows shown for everybody.
void buy_new_kirka_zone::fold_old_rows() {
    // The row of the pickaxe in use always stays open. With pickaxe 8, (8 - 1) / 3 gives 2 rows,
    // so cards 1 to 6 are folded and the height shrinks by 2 * 265 - 50 = 480. The first open row
    // then starts at 530 - 480 = 50, just under the bar. The max covers a buyer whose pickaxe is
    // 0.
    const int rows = std::max(Buy_new_kirka::current_pickaxe() - 1, 0) / kColumns;
    if (rows == 0) show_old_kirk = OldRows::Shown;
    min_shov_kirk = rows * kColumns;
    hide_top_height = rows == 0 ? 0 : rows * kRowStep - kOldRowsBarHeight;
    hide_top_text->set_text(text(Text::HiddenPickaxesBeforeCount) + std::to_string(min_shov_kirk) +
                            text(Text::HiddenPickaxesAfterCount));
}

void buy_new_kirka_zone::place_mode_bar() {
    mode_bar_->set_visible(offers_buy_modes());
    mode_bar_->place({0, static_cast<double>(pos)});
    buy_s.mark(Buy_new_kirka::mode_buy != 1);
    buy_all.mark(Buy_new_kirka::mode_buy == 1);
}

void buy_new_kirka_zone::place_cards(double top) {
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) {
        // Cards count from 1, hence the subtraction: card 5 lands in column 1 and row 1, at x = 15
        // + 205 = 220 and y = 5 + 265 = 270 below top.
        const int column = (pickaxe - 1) % kColumns;
        const int row = (pickaxe - 1) / kColumns;
        const Point at{kFirstCard.x + column * kColumnStep, kFirstCard.y + row * kRowStep + top};
        array_card[pickaxe]->place(at);
        // Cards wholly above or below the view are hidden along with the folded ones.
        array_card[pickaxe]->set_visible(pickaxe > min_shov_kirk && at.y > -kRowStep && at.y < kViewHeight);
    }
}

void buy_new_kirka_zone::hide_top_click_show() {
    if (show_old_kirk != OldRows::Folded) return;
    show_old_kirk = OldRows::Unfolding;
    // The old rows may be drawn from now on, but hide_top_height still holds them above the bar.
    // The tween lets them down as it falls to 0, while the bar fades over the same second.
    min_shov_kirk = 0;
    runtime::tween::to(*this, hide_top_height, 0.0, kUnfoldSeconds);
    runtime::tween::to(*old_rows_bar_, kUnfoldSeconds, {.alpha = 0});
    repos();
}

void buy_new_kirka_zone::ef_animation() {
    if (show_old_kirk != OldRows::Unfolding) return;
    // The state changes before repos, so this last pass also hides the faded bar.
    if (hide_top_height == 0) show_old_kirk = OldRows::Shown;
    repos();
}

void buy_new_kirka_zone::buy_s_click() {
    // The tick moves because repos ends up in place_mode_bar, which reads mode_buy again.
    Buy_new_kirka::mode_buy = 0;
    repos();
}

void buy_new_kirka_zone::buy_all_click() {
    Buy_new_kirka::mode_buy = 1;
    repos();
}
