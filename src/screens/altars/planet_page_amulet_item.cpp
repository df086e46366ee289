/*
 * Draws one altar's card and brings it in line with the altar's level and the player's stock.
 * InitScreen() creates the changing parts once and keeps pointers to them, and refresh_text()
 * rewrites them from the model at each call. At the top level the offer gives way to a notice;
 * below it, refresh_offer() sets the button and the complaint.
 */
#include "screens/altars/planet_page_amulet_item.h"

#include "model/altars/altar_prices.h"
#include "screens/altars/altar_looks.h"
#include "screens/common/offer_button.h"

namespace {

/// The column beside the altar's niche.
constexpr double kColumnLeft = 192;
constexpr double kColumnWidth = 248;
constexpr Point kButtonAt{236, 120};
constexpr int kButtonLabelSize = 13;

// An altar not yet built gets the description and the next effect, one at the top gets the
// description and the present effect, and one in between gets all three. The second test also
// keeps effect_next() from asking for a level past the last.
std::string effect_lines(Altar altar) {
    std::string lines = altar_looks::description(altar);
    if (L_planet::level(altar) > 0) lines += "\r" + altar_looks::effect_now(altar);
    if (!L_planet::is_fully_upgraded(altar)) lines += "\r" + altar_looks::effect_next(altar);
    return lines;
}

Wording complaint(const altar_prices::Shortage& shortage) {
    if (shortage.runes && shortage.essences) return Text::NotEnoughRunesAndEssences;
    if (shortage.runes) return Text::NotEnoughRunes;
    if (shortage.essences) return Text::NotEnoughEssences;
    return {};
}

}  // namespace

void planet_page_amulet_item::InitScreen() {
    add_image("bg_amulet_big");
    picture_ = &add_image("planet_quest_180", {7, 0});
    add_image("plaque", {11, 160});
    add_texts();
    add_offer();
    // Comes last, because it writes through the pointers that the steps above set.
    refresh_text();
}

void planet_page_amulet_item::add_texts() {
    add_text({.box = {kColumnLeft, 9, kColumnWidth, 28}, .text = altar_looks::name(nomer), .size = 22});
    level_ = &add_text({.box = {22, 161, 150, 20}, .size = 14, .color = colors::kCream});
    effect_text = &add_text({.box = {kColumnLeft + 2, 42, kColumnWidth - 6, 72}, .size = 14, .align = Align::Left});
    // Stands at the button's own height, 120, so only one of the two may be visible at a time.
    complete_ = &add_text({
        .box = {kColumnLeft, kButtonAt.y, kColumnWidth, 44},
        .text = Text::EverythingUpgraded,
        .size = 20,
        .color = colors::kTimber,
    });
}

void planet_page_amulet_item::add_offer() {
    // A bare container, so that hiding it hides the button and the complaint together.
    offer_ = &add({});
    button_ = &offer_->add<OfferButton>(kButtonAt, OfferButton::Settings{
                                                       .green = kGreenButton,
                                                       .red = "up_amul_red",
                                                       .label_size = kButtonLabelSize,
                                                       .on_click = lvl_up_click,
                                                       .on_refused = lvl_up_click,
                                                   });
    not_enough_ =
        &offer_->add_text({.box = {kColumnLeft, 160, kColumnWidth, 19}, .size = 13, .color = colors::kRefusal});
}

void planet_page_amulet_item::refresh_text() {
    picture_->new_preload_texture(altar_looks::picture_if_built(nomer, altar_looks::Size::Full));
    level_->set_text(altar_looks::level_line(nomer) + "/" + std::to_string(L_planet::max_lvl));
    effect_text->set_text(effect_lines(nomer));

    const bool complete = L_planet::is_fully_upgraded(nomer);
    complete_->set_visible(complete);
    offer_->set_visible(!complete);
    if (!complete) refresh_offer();
}

void planet_page_amulet_item::refresh_offer() {
    // Measured against best_price(), while the dialog's first block shows price(), so a green
    // button need not mean that the first block can be paid.
    const altar_prices::Shortage shortage = altar_prices::shortage(nomer, altar_prices::best_price(nomer));
    button_->set_affordable(!shortage.any());
    button_->set_label(altar_looks::raise_label(nomer));
    not_enough_->set_text(complaint(shortage).value);
}
