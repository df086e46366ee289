/*
 * Turns an altar's number and level into picture names and lines of text. The level and effect
 * lines are put together from the current level at each call, so whoever shows them must ask again
 * after a raise.
 */
#include "screens/altars/altar_looks.h"

#include "core/q.h"
#include "screens/common/pictures.h"
#include "texts/translater.h"

namespace altar_looks {
namespace {

using Translater::text;

bool is_built(Altar altar) {
    return L_planet::level(altar) > 0;
}

// The enum's value is part of the name: "planet_quest" at Thumbnail becomes "planet_quest_60". A
// new size needs pictures with that ending.
std::string sized(const std::string& picture, Size size) {
    return picture + "_" + std::to_string(static_cast<int>(size));
}

std::string effect_at(Altar altar, int level) {
    const double effect = L_planet::at(altar, level).effect;
    if (!L_planet::is_discount(altar)) return " +" + q::get_string_many(effect) + text(Text::PercentSign);
    return " " + text(Text::CheaperBeforeFactorAfterColon) + q::get_string_many(1 / effect) +
           text(Text::CheaperAfterFactor);
}

}  // namespace

std::string picture(Altar altar, Size size) {
    return sized(pictures::numbered("planet_", L_planet::number(altar)), size);
}

std::string picture_if_built(Altar altar, Size size) {
    return is_built(altar) ? picture(altar, size) : sized("planet_quest", size);
}

const std::string& name(Altar altar) {
    return text(texts::altar_name(L_planet::number(altar)));
}

const std::string& description(Altar altar) {
    return text(texts::altar_effect(L_planet::number(altar)));
}

std::string level_line(Altar altar) {
    return text(Text::AltarLevel) + std::to_string(L_planet::level(altar));
}

std::string effect_now(Altar altar) {
    return text(Text::ValueNow) + effect_at(altar, L_planet::level(altar));
}

std::string effect_next(Altar altar) {
    return text(is_built(altar) ? Text::ValueAfterUpgrade : Text::ValueAfterCreation) +
           effect_at(altar, L_planet::level(altar) + 1);
}

Text raise_label(Altar altar) {
    return is_built(altar) ? Text::UpgradeAltar : Text::CreateAltar;
}

}  // namespace altar_looks
