#pragma once

#include <optional>

#include "model/counts.h"

/// The player's runes of one kind.
struct essenc_array_item {
    /// In stock: runes in pickaxes and in a fusion are not counted.
    double count = 0;
    /// When the fusion of this kind began, or 0.
    double start_mutation = 0;
    /// 1 once the kind has been obtained.
    int open = 0;
    /// The multiplier for each position in a pickaxe's run of metals.
    Numbered<double, kPositionCount> bonus_array{};
    /// Only saved and restored.
    double bonus_1 = 0;
    double bonus_2 = 0;
    double bonus_3 = 0;
    double bonus_4 = 0;
    double bonus_5 = 0;
    double bonus_6 = 0;
    double bonus_7 = 0;
    double bonus_8 = 0;
};

/// Runes come in nine kinds, from weakest to strongest. Set into a pickaxe, a rune multiplies what it finds;
/// runes also pay for the altar of their own number. A prestige reset keeps them.
namespace L_essenc {

inline Numbered<essenc_array_item, kRuneKindCount> essenc_array{};
/// 1 while the kind's fusion is a hundred-rune one.
inline Numbered<int, kRuneKindCount> array_of_mode_fuse{};
/// 1 once the runes hub has been opened, after which a gift may be runes.
inline int open_es_scr = 0;

void init();
/// Writes the multipliers into the records. Where the table has a 1, the record keeps what it holds.
void set_bonus_array();

/// Adds runes to the stock and marks their kind obtained.
void gain(int kind, double count);

inline bool is_obtained(int kind) {
    return essenc_array[kind].open == 1;
}

/// 0 before the first rune.
int highest_obtained();

/// A find, multiplied by the rune in the pickaxe and by the Fire altar. Without a rune neither counts.
double with_rune(double amount, int pickaxe, int metal);

/// The whole number shown after "x" for position 1 to 6 of this pickaxe, the Fire altar included.
/// None where the rune's multiplier is 1 or the pickaxe has no metal.
std::optional<double> shown_multiplier(int kind, int pickaxe, int position);

/// How long a fusion or a take-out lasts: ten seconds, or half an hour where an advert can skip the wait.
double wait_ms();
/// What is left of such a wait. 0 or less once it is over.
double wait_left_ms(double started);

}  // namespace L_essenc
