/*
 * Turns the level of one prestige card into wording and passes it to the UpgradeCard below the
 * name. refresh_text() reads everything from L_prestige each time, and value_line() joins the bare
 * numbers of value_at() with the words and signs that suit the card. A press buys first and leaves
 * the redraw to on_purchase_.
 */
#include "screens/upgrades/scr3_p_card.h"

#include <array>

#include "core/q.h"
#include "model/prestige/l_prestige.h"
#include "screens/upgrades/upgrade_card.h"

namespace {

// In the order of Card, whose numbers start at 1, so card n has its picture at n - 1.
constexpr std::array<const char*, kCardCount> kPictures{
    "upgrade_start_money", "upgrade_start_kirka", "upgrade_start_worker", "upgrade_speed",     "upgrade_sale",
    "upgrade_click",       "upgrade_crit_chance", "upgrade_crit",         "upgrade_meteorite",
};

std::string value_at(Card card, int level) {
    const L_card_p::Level& given = L_card_p::at(card, level);
    switch (card) {
        case Card::StartMoney:
        case Card::WorkerSpeed: return given.text;
        // These two show the level itself and use nothing from the table.
        case Card::StartPickaxe:
        case Card::FreeWorkers: return std::to_string(level);
        // The reciprocal turns the stored factor into how many times cheaper: 0.5 is passed on as
        // 2.
        case Card::PickaxeDiscount: return q::get_string_many(1 / given.value);
        default: return q::shortest(given.value);
    }
}

/// The value now and, unless the card is fully upgraded, the next one, in the card's own words.
std::string value_line(Card card) {
    const bool complete = L_prestige::is_fully_upgraded(card);
    const int level = L_prestige::level(card);
    // EssenceYield has a plus before both numbers: for 5 and 10 this arrow supplies the one before
    // 10, and the last case below the one before 5.
    const char* arrow = card == Card::EssenceYield ? " --> +" : " --> ";
    // The next level is asked for only while the card isn't complete, as the last level has none
    // after it.
    const std::string values = value_at(card, level) + (complete ? "" : arrow + value_at(card, level + 1));

    switch (card) {
        case Card::StartMoney: return values + "$";
        case Card::StartPickaxe: return text(Text::PickaxeNumberValue) + values;
        case Card::FreeWorkers: return text(Text::FreeWorkersValue) + values;
        case Card::WorkerSpeed: return text(Text::SpeedValue) + values;
        case Card::PickaxeDiscount:
            return text(Text::CheaperBeforeFactor) + values + (complete ? "" : text(Text::CheaperAfterFactor));
        case Card::TapYield: return text(Text::MiningBonusValue) + values + text(Text::PercentSign);
        case Card::CriticalChance: return text(Text::ChanceValue) + values + text(Text::PercentSign);
        case Card::CriticalSize: return text(Text::QuantityValue) + values + text(Text::PercentSign);
        case Card::EssenceYield: return (complete ? "+ " : "+") + values + text(Text::PercentSign);
    }
    return {};
}

}  // namespace

void scr3_p_card::InitScreen() {
    const int number = static_cast<int>(nomer);
    add_text({.box = {4, 1, 440, 21}, .text = texts::card_name(number), .size = 15, .align = Align::Left});
    face_ = &add<UpgradeCard>({0, 22}, UpgradeCard::Settings{.picture = kPictures.at(number - 1),
                                                             .currency = "perlx_ss",
                                                             .on_buy = [this] { button_click_up(); }});
}

void scr3_p_card::refresh_text() {
    const bool complete = L_prestige::is_fully_upgraded(nomer);
    const int bought = L_prestige::purchases(nomer);
    // No count is shown before the first purchase, and no price once nothing is left to buy.
    face_->set_texts(bought > 0 ? std::to_string(bought) : "", value_line(nomer),
                     complete ? "" : q::get_string_many(L_prestige::next_price(nomer)));
    face_->set_complete(complete);
    face_->offer(L_prestige::can_buy(nomer));
}

void scr3_p_card::button_click_up() {
    L_prestige::buy(nomer);
    on_purchase_();
}
