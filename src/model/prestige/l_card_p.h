#pragma once

#include <array>
#include <string>

#include "model/counts.h"

/// The nine prestige upgrades, numbered as they stand on the prestige page.
enum class Card {
    /// Money at the start of a run.
    StartMoney = 1,
    /// No value: the level is the pickaxe's number.
    StartPickaxe,
    /// No value: the level is the number of workers.
    FreeWorkers,
    /// A worker's dig period in milliseconds.
    WorkerSpeed,
    /// A factor on pickaxe prices.
    PickaxeDiscount,
    /// This and the rest are in percent.
    TapYield,
    CriticalChance,
    CriticalSize,
    EssenceYield,
};

inline constexpr int kCardCount = 9;

/// What each prestige card gives at each level, and what the level costs in crystals.
/// The levels that the player has bought are in `L_prestige`.
namespace L_card_p {

inline constexpr int count_of_levels = 26;

struct Level {
    double value = 0;
    /// The value as the card shows it. Only the starting money and the workers' speed have one.
    std::string text;
    /// The price of the purchase that reaches this level.
    double price = 0;
};

/// [card][level]. The row above the top level is empty, so that a look at the next level never fails.
inline Numbered<std::array<Level, count_of_levels + 2>, kCardCount> data_p;

void init();

inline const Level& at(Card card, int level) {
    return data_p[static_cast<int>(card)][level];
}

}  // namespace L_card_p
