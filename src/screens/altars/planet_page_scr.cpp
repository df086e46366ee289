/*
 * Joins the thumbnails, the strip of cards and the purchase dialog. A raise press on a card opens
 * the dialog, and a purchase there calls reset() to redraw thumbnails and cards. A thumbnail press
 * sets `target`, after which ef() lays the strip out at each call until it arrives, as long as the
 * page is visible. Each layout reports its offset back, which moves the selection frame.
 */
#include "screens/altars/planet_page_scr.h"

#include "runtime/arithmetic.h"
#include "screens/altars/altar_looks.h"
#include "screens/altars/planet_page_amulet_buy.h"
#include "screens/altars/planet_page_zone.h"
#include "screens/common/page_frame.h"

namespace {

constexpr double kThumbnailStep = 65;
constexpr Point kFirstThumbnail{30, 95};
constexpr Point kFirstSelection{25, 90};
constexpr double kGlideSeconds = 1;

/// How far the selection frame has travelled at this offset of the strip. The first and the last card never reach the
/// middle of the view, so near the ends the frame moves faster to stand on their thumbnails all the same.
double selection_travel(int offset) {
    constexpr double kStripWidth = 4100;
    // At offset 0 the travel is 0, which is the first thumbnail.
    if (offset > -100) return offset * (-1092.2 / kStripWidth);
    // At -3490 the travel is 520, eight steps of 65, which is the ninth thumbnail.
    if (offset < -3390) return 520 - (-3490 - offset) * (-918.32 / kStripWidth);
    // Card 1, counted from 0, stands in the middle at 75 - 455 = -380, and 455 * 585.7 / 4100
    // rounds to 65, one thumbnail step.
    return runtime::round_half_up((offset - 75) * (-585.7 / kStripWidth));
}

}  // namespace

void planet_page_scr::InitScreen() {
    add_page_frame(*this, Text::AltarsTitle, [this] { set_visible(false); });
    add_thumbnails();
    // Comes after the thumbnails, since laying out the cards moves `top_ramka_select`.
    add_cards();
    buy_and_up = &add_hidden<planet_page_amulet_buy>({}, [this] { reset(); });
}

void planet_page_scr::add_thumbnails() {
    add_frame({.box = {20, 90, 600, 70}, .fill = colors::kDarkTimber, .outline = colors::kOutline});
    for (int card = 0; card < kAltarCount; ++card) {
        const Point at = kFirstThumbnail + Point{kThumbnailStep * card, 0};
        add_button({.look = {"amulet_bt1_60"}, .at = at}).button().click_down([this, card] {
            top_am_button_array_click(card);
        });
        thumbnails_[card] = &add_image("planet_quest_60", at);
    }
    top_ramka_select = &add_image("ramka_70", kFirstSelection);
}

void planet_page_scr::add_cards() {
    const planet_page_zone::Callbacks callbacks{
        .on_raise = [this](Altar altar) { buy_and_up->open(altar); },
        .on_scroll = [this](int offset) { top_ramka_select->set_x(selection_travel(offset) + kFirstSelection.x); },
    };
    zone = &add<planet_page_zone>({20, 160}, callbacks);
}

void planet_page_scr::open() {
    buy_and_up->hide();
    reset();
    set_visible(true);
}

void planet_page_scr::reset() {
    for (int card = 0; card < kAltarCount; ++card) {
        thumbnails_[card]->new_preload_texture(
            altar_looks::picture_if_built(static_cast<Altar>(card + 1), altar_looks::Size::Thumbnail));
    }
    zone->reset();
}

void planet_page_scr::ef() {
    if (!visible()) return;
    // Ahead of the refresh test, so that a glide is followed at every call and not just at the
    // refreshing ones.
    if (target) follow_glide();
    if (!refresh_.due()) return;
    // The thumbnails are not redrawn here: they depend only on whether an altar is built, and a
    // purchase runs the page's own reset().
    zone->reset();
    if (buy_and_up->visible()) buy_and_up->reset();
}

void planet_page_scr::get_reward() {
    buy_and_up->get_reward();
}

void planet_page_scr::top_am_button_array_click(int card) {
    target = zone->offset_of(card);
    zone->glide_to(*target, kGlideSeconds);
}

void planet_page_scr::follow_glide() {
    zone->repos();
    if (zone->pos == target) target.reset();
}
