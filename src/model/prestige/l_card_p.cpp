/*
 * Fills the level table from the card table, with prices shifted by one so that each level holds
 * what it costs to reach it. The row above the top level is left alone and keeps its price of 0.
 */
#include "model/prestige/l_card_p.h"

#include "core/q.h"
#include "model/prestige/card_table.h"

namespace L_card_p {
namespace {

constexpr double kSecondMs = 1000;

std::string text_of(Card card, double value) {
    if (card == Card::StartMoney) return q::get_string_many(value);
    // A period of 2500 ms is shown as 2.5.
    if (card == Card::WorkerSpeed) return q::shortest(value / kSecondMs);
    return {};
}

}  // namespace

void init() {
    for (const card_table::Row& row : card_table::kRows) {
        for (int level = 0; level <= count_of_levels; ++level) {
            data_p[static_cast<int>(row.card)][level] = {
                .value = row.values[level],
                .text = text_of(row.card, row.values[level]),
                .price = level == 0 ? 0 : row.prices[level - 1],
            };
        }
    }
}

}  // namespace L_card_p
