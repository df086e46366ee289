/*
 * Runs the workers tab around the scrolling list: the summary, the hire button, the invitation and
 * the scroll bar. The list calls follow_list after each lay-out, and follow_list copies its size
 * and position to the parts around it. Hiring lays the list out, then starts a glide to the new
 * end, and entfr keeps laying it out frame by frame until it arrives.
 */
#include "screens/workers/scr2_sprite.h"

#include "core/q.h"
#include "core/shell.h"
#include "model/workers/l_scr_2.h"
#include "runtime/display/tween.h"
#include "screens/workers/scr2_zone_move.h"
#include "widgets/text_tooltip.h"
#include "widgets/uni_scroll.h"

namespace {

constexpr ButtonLook kHireButton{"scr2_bottom_button", "scr2_bottom_button_hover", "scr2_bottom_button_pressed"};
constexpr Point kHirePlace{500, 316};
constexpr double kGlideSeconds = 1;

// Only the closing bracket is added here, so the text before the count has to bring the opening
// one.
std::string summary() {
    return text(Text::WorkersBeforeCount) + std::to_string(L_scr_2::open_people) + ") " +
           text(Text::WorkersHaveEarned) + ": " + q::get_string_many(L_scr_2::total_earned()) + "$";
}

}  // namespace

void scr2_sprite::InitScreen() {
    add_image("fon_2scr", {200, 35});
    add_invitation();
    zone_move = &add<scr2_zone_move>({212, 53}, [this] { follow_list(); });
    add_footer();
    // Elsewhere scroll_bar_ stays null, which follow_list checks for.
    if (Main::desk == 1) add_scroll_bar();
}

void scr2_sprite::add_invitation() {
    invitation_ = &add({268, 105});
    invitation_->add_image("get_free_worker_100", {100, 0});
    invitation_->add_text({.box = {0, 104, 300, 34}, .text = Text::TooltipHire, .size = 20, .color = colors::kTimber});
}

void scr2_sprite::add_footer() {
    Screen& footer = add({});
    footer.add_image("scr2_bottom", {200, 313});
    text_bottom = &footer.add_text({.box = {218, 320, 272, 46}, .size = 14});
    footer.add_image("scr2_bottom_button_unactive", kHirePlace);
    button_bottom =
        &footer.add_button({.look = kHireButton, .at = kHirePlace, .on_click = [this] { click_new_hire(); }});
    text_button_bottom = &footer.add_text({.box = {543, 341, 76, 21}, .size = 14, .color = colors::kWhite});
    Main::myTextTooltip->Register(*button_bottom, text(Text::TooltipHire));
}

void scr2_sprite::add_scroll_bar() {
    scroll_bar_ = &add<Uni_scroll>(
        {640, 35},
        Uni_scroll::Settings{.height = q::r(340), .scroll_to = [this](int offset) { zone_move->scroll_to(offset); }});
}

// During a glide the rows are laid out anew each frame so that they keep up with pos. The end is
// tested before that lay-out and the flag cleared after it, so the frame that finds the list at
// its end still gets its lay-out.
void scr2_sprite::entfr() {
    refresh_hire_button();
    const bool at_bottom = zone_move->pos == zone_move->end_offset();
    if (inst_repos || at_bottom) repos();
    if (at_bottom) inst_repos = false;
}

void scr2_sprite::repos() {
    zone_move->repos();
}

void scr2_sprite::reset() {
    // A glide still under way would carry the list off again after the return to the top.
    runtime::tween::stop(*zone_move);
    inst_repos = false;
    zone_move->scroll_to(0);
}

void scr2_sprite::eframe_z() {
    zone_move->ef_fast();
    follow_list();
}

void scr2_sprite::show_find(int worker, int metal, bool critical) {
    zone_move->show_find(worker, metal, critical);
}

void scr2_sprite::show_progres_all_worker_dig() {
    zone_move->show_progres_all_worker_dig();
}

void scr2_sprite::click_new_hire() {
    const bool hired = L_scr_2::hire();
    // Has to come before end_offset is asked for, since the lay-out is what counts the new worker
    // into content_size.
    repos();
    refresh_hire_button();
    if (!hired || zone_move->end_offset() >= 0) return;
    zone_move->glide_to(zone_move->end_offset(), kGlideSeconds);
    inst_repos = true;
}

// Hiding the button uncovers the inactive picture beneath it. The price stays readable there while
// a hire is merely not possible yet, and goes blank once kMaxWorkers are hired.
void scr2_sprite::refresh_hire_button() {
    const bool all_hired = L_scr_2::open_people == kMaxWorkers;
    text_button_bottom->set_text(all_hired ? "" : q::get_string_many(L_scr_2::hire_price()) + "$");
    button_bottom->set_visible(L_scr_2::can_hire());
}

/// Brings all that lies around the list in step with it. Opening the tab lays the list out, so a hidden tab can wait.
void scr2_sprite::follow_list() {
    if (!visible()) return;
    text_bottom->set_text(summary());
    invitation_->set_visible(zone_move->content_size == 0);
    if (scroll_bar_ == nullptr) return;
    // The list's offsets run from 0 downwards, while the bar wants the scrollable length as a
    // positive number.
    scroll_bar_->real_height_big = -zone_move->end_offset();
    scroll_bar_->repos(zone_move->pos);
    scroll_bar_->repaint_polz();
}
