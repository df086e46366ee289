#include "screens/runes/sets/get_new_ess_scr.h"

#include "core/adverts.h"
#include "core/q.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/rune_sets.h"
#include "runtime/display/tween.h"
#include "screens/common/page_frame.h"
#include "screens/common/pictures.h"

namespace tween = runtime::tween;

namespace {

enum class Pattern { Zigzag, ThreeColumns, FourColumns };

struct Arrangement {
    Pattern pattern;
    /// Of the first rune, from the panel's left edge.
    double left;
};

/// Sets 1 to 7.
constexpr std::array<Arrangement, rune_sets::number_sets> kArrangements{{
    {Pattern::Zigzag, 140},
    {Pattern::ThreeColumns, 140},
    {Pattern::Zigzag, 80},
    {Pattern::FourColumns, 80},
    {Pattern::Zigzag, 20},
    {Pattern::Zigzag, 20},
    {Pattern::Zigzag, 20},
}};

/// Keeps the tails of the caption's letters off the stage.
constexpr double kCaptionRise = 4;
constexpr double kRuneStep = 120;
constexpr double kSecondsBetweenRunes = 0.1;

/// Where the set's `index`th rune comes to rest.
Point resting_place(int set, int index) {
    const Arrangement& arrangement = kArrangements.at(set - 1);
    double column = index / 2.0;
    int row = index % 2;
    if (arrangement.pattern == Pattern::ThreeColumns) column = index % 3;
    if (arrangement.pattern == Pattern::FourColumns) {
        column = index % 4;
        row = index / 4;
    }
    return {kPage.x + arrangement.left + kRuneStep * column, kPage.y + 50 + kRuneStep * row};
}

double flight_seconds(int set) {
    return 1 + 0.2 * set;
}

}  // namespace

void get_new_ess_scr::InitScreen() {
    runtime::TextField& caption = add_page_panel(*this, Text::RunesReceived);
    caption.set_y(caption.y() - q::r(kCaptionRise));
    add_image("draw_stage", {18, 82});
    add_runes();
    add_foot();
}

void get_new_ess_scr::add_runes() {
    // A card may be bought while it is half out of the shop's strip, and its pouch must not hang over the frame.
    Screen& layer = add({});
    layer.set_clip(in_pixels(Rect{kPage.x + 10, kPage.y, kPage.width - 20, kPage.height}));
    for (Uni_image*& rune : array_img_ess) rune = &layer.add_image({});
    qu_ess_img = &layer.add_image("q_essence");
}

void get_new_ess_scr::add_foot() {
    ButtonLook two_lines = kGreenButton;
    two_lines.label_size = 13;
    two_lines.label_margin = 14;
    button_buy_again = &add_button({
        .look = two_lines,
        .at = {45, 324},
        .label = Text::BuySameSetAgain,
        .on_click = [this] { again_click(); },
    });
    text_you_have_perl = &add_text({.box = {205, 320, 230, 46}, .size = 17});
    add_button(
        {.look = kSmallButton, .at = {505, 326}, .label = Text::Close, .on_click = [this] { button_close_clicl(); }});
}

void get_new_ess_scr::buy(int set, Point pouch) {
    kard = set;
    start_ = in_pixels(pouch);
    generate_new_ess();
    Main::ask_for_interstitial();
}

void get_new_ess_scr::generate_new_ess() {
    const std::vector<int> kinds = rune_sets::buy(kard);
    if (kinds.empty()) return;

    set_visible(true);
    fade_pouch();
    fly_out(kinds);
    button_buy_again->set_visible(rune_sets::can_afford(kard));
    text_you_have_perl->set_text(text(Text::CrystalsLeftBeforeCount) + '\r' +
                                 q::get_string_many(L_prestige::crystals()) + text(Text::CrystalsLeftAfterCount));
    on_bought_();
}

void get_new_ess_scr::fade_pouch() {
    runtime::Bitmap& pouch = qu_ess_img->g();
    tween::stop(pouch);
    pouch.set_position(start_.x, start_.y);
    pouch.set_alpha(1);
    tween::to(pouch, 1, {.alpha = 0, .delay = 0.5});
}

void get_new_ess_scr::fly_out(const std::vector<int>& kinds) {
    for (Uni_image* rune : array_img_ess) {
        tween::stop(rune->g());
        rune->set_visible(false);
        rune->g().set_position(start_.x, start_.y);
    }
    int index = 0;
    for (const int kind : kinds) {
        Uni_image& rune = *array_img_ess.at(index);
        rune.new_preload_texture(pictures::rune(kind));
        rune.set_visible(true);
        const Point goal = in_pixels(resting_place(kard, index));
        tween::to(rune.g(), flight_seconds(kard), {.x = goal.x, .y = goal.y, .delay = kSecondsBetweenRunes * index});
        ++index;
    }
}
