/*
 * Draws one reusable row of the workers list. InitScreen builds a face for workers, a face for
 * items and the pictures both share; after that the list sets nomer and calls enterf, which picks
 * the face by the sign of nomer and fills it from the model. Progress and finds arrive through
 * calls of their own, so they can change between redraws without rewriting the row's texts.
 */
#include "screens/workers/people_sprite.h"

#include <array>

#include "core/main_param.h"
#include "core/q.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/workers/l_scr_2.h"
#include "runtime/display/tween.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"
#include "screens/workers/people_sprite_polzunok.h"

namespace {

constexpr Rect kRow{0, 0, 400, 56};
constexpr Point kButtonPlace{348, 3};
constexpr ButtonLook kGreyArrow{"button_worker_unactive", "button_worker_unactive_hover",
                                "button_worker_unactive_pressed"};
constexpr Color kLightGrey = 0xEEEEEE;

struct Path {
    Point from;
    // The second find style leaves this out, as nothing moves there.
    Point to;
};

/// How a find floats over the row. With no time to move in, its pictures only take their places, unseen.
struct FindStyle {
    Path metal;
    Path critical_mark;
    double seconds = 0;
    // Counted from the start of the float. In the first style the fade waits 1 second and lasts 1,
    // so it ends with the 2-second move; in the third it is over after 0.7 of 1 second.
    double fade_delay = 0;
    double fade_seconds = 0;
};

/// For the values 1 to 3 of `main_param::worker_animate_1`. Any other shows nothing.
constexpr std::array<FindStyle, 3> kFindStyles{{
    {{{150, 20}, {200, -10}}, {{200, 35}, {250, 5}}, 2, 1, 1},
    {{{150, 0}}, {{200, 15}}},
    {{{150, 10}, {175, -10}}, {{200, 25}, {225, 5}}, 1, 0.5, 0.2},
}};

// Stops the tweens of an earlier find first, or they would go on pulling the picture away from its
// new start. The tables are in design units while the bitmap is placed in pixels, hence the
// conversion.
void float_along(runtime::Bitmap& picture, const Path& path, const FindStyle& style) {
    const Point from = Screen::in_pixels(path.from);
    const Point to = Screen::in_pixels(path.to);
    runtime::tween::stop(picture);
    picture.set_alpha(0);
    picture.set_position(from.x, from.y);
    if (style.seconds == 0) return;
    runtime::tween::to(picture, style.seconds, {.x = to.x, .y = to.y, .alpha = 1});
    runtime::tween::to(picture, style.fade_seconds, {.alpha = 0, .delay = style.fade_delay});
}

}  // namespace

// Rebuilds the label from its parts: in "# 12:Adam Smith " the colon is at 4, so two characters
// from position 2 give "12", and the result is "#12: Adam Smith". The blank that ends a drawn name
// is cut off. Text without the "# " start or without a colon comes back unchanged, and a number
// with only blanks after its colon ends at the colon.
std::string people_sprite::shown_name(const std::string& kept) {
    const std::size_t colon = kept.find(':');
    if (!kept.starts_with("# ") || colon == std::string::npos) return kept;
    const std::size_t name = kept.find_first_not_of(' ', colon + 1);
    const std::size_t end = kept.find_last_not_of(' ');
    const std::string number = "#" + kept.substr(2, colon - 2);
    const std::string colon_mark = main_param::this_lang == "fr" ? "\u00A0:" : ":";
    return number + colon_mark + (name == std::string::npos ? "" : " " + kept.substr(name, end - name + 1));
}

void people_sprite::InitScreen() {
    add_worker_face();
    add_item_face();
    kirka_img = &add_image({}, {2, 3});
    kirka_text =
        &add_text({.box = {3, 35, 48, 19}, .size = 14, .color = kLightGrey, .align = Align::Right, .outlined = true});
    text_name = &add_text({.box = {63, 3, 282, 22}, .size = 16, .align = Align::Left});

    // Added after both faces so that finds float above them; they stay transparent until
    // animation_gem runs.
    gem_get = &add_image({});
    crit_get = &add_image("crit");
    gem_get->g().set_alpha(0);
    crit_get->g().set_alpha(0);
}

void people_sprite::add_worker_face() {
    Screen& face = *(worker_face_ = &add({}));
    face.add_image("card_worker");
    get_many_total =
        &face.add_text({.box = {63, 24, 280, 19}, .size = 14, .color = colors::kDarkTimber, .align = Align::Right});
    polz = &face.add<people_sprite_polzunok>({57, 44});

    const Action button_clicl_up = [this] { on_upgrade_(nomer); };
    face.add_button({.look = kGreyArrow, .at = kButtonPlace, .on_click = button_clicl_up});
    // Lies exactly over the grey arrow and shares its action. Hiding this one uncovers the grey
    // one, so the shop can be opened even when no upgrade can be bought.
    button_up = &face.add_button({.look = kUpgradeArrow, .at = kButtonPlace, .on_click = button_clicl_up});
}

void people_sprite::add_item_face() {
    Screen& face = *(item_face_ = &add_hidden({}));
    face.add_frame({.box = kRow, .fill = colors::kDarkSand});
    add_card_trim(face, kRow);
    discription_text = &face.add_text({.box = {63, 23, 323, 29}, .size = 14, .align = Align::Right});
}

void people_sprite::enterf() {
    worker_face_->set_visible(is_worker());
    item_face_->set_visible(!is_worker());
    if (is_worker()) {
        show_worker();
    } else {
        // Turns -1, -2 and -3 into the positions 0, 1 and 2.
        show_item(real_market_l::worker_items().at(-nomer - 1));
    }
}

void people_sprite::show_worker() {
    const people_array_item& worker = L_scr_2::peoples_array[nomer];
    text_name->set_text(shown_name(worker.name));
    get_many_total->set_text(text(Text::WorkerHasEarned) + q::get_string_many(worker.get_many) + "$");
    kirka_img->new_preload_texture(pictures::small_pickaxe(worker.kirka_level));
    kirka_text->set_text(std::to_string(worker.kirka_level));
    button_up->set_visible(Buy_new_kirka::can_upgrade_worker(nomer));
    show_progres_this_worker_dig();
}

void people_sprite::show_item(Item item) {
    const int number = static_cast<int>(item);
    text_name->set_text(text(texts::item_name(number)));
    discription_text->set_text(text(texts::item_details(number)));
    kirka_img->new_preload_texture(pictures::numbered("upd_50_", number));
    // Clears the pickaxe level that a worker may have left in this shared field.
    kirka_text->set_text("");
}

void people_sprite::animation_gem(int metal, bool crit) {
    const int chosen = main_param::worker_animate_1;
    if (chosen < 1 || chosen > std::ssize(kFindStyles)) return;

    const FindStyle& style = kFindStyles[chosen - 1];
    gem_get->new_preload_texture(pictures::metal(metal));
    float_along(gem_get->g(), style.metal, style);
    if (crit) float_along(crit_get->g(), style.critical_mark, style);
}

void people_sprite::show_progres_this_worker_dig() {
    // An item's negative nomer must not be used as an index into the workers.
    if (is_worker()) polz->show_progress(L_scr_2::peoples_array[nomer].percent_polz);
}
