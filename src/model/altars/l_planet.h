#pragma once

#include <array>

#include "model/counts.h"

/// The altars. Each is paid for in runes of the kind that bears its number. Effects are in percent unless noted.
enum class Altar {
    /// The yield of a tap.
    Water = 1,
    /// Metal prices.
    Earth,
    /// Metal prices, for each crystal.
    Lightning,
    /// Essence finds.
    Wind,
    /// A factor on the hire price.
    Lava,
    /// The crystals that a reset brings.
    Ice,
    /// A factor on pickaxe prices.
    Iron,
    /// The strength of runes.
    Fire,
    /// The chance of a better rune in a set.
    Moon,
};

/// Nine altars, built and raised with essences and runes, each of which strengthens one part of the economy.
/// A prestige reset keeps both the altars and the essences.
namespace L_planet {

inline constexpr int max_lvl = 80;

/// Each altar's level, 0 (not built) to 80.
inline Numbered<int, kAltarCount> open_planet{};
/// Essences held.
inline double meteor = 0;
/// Only saved and restored.
inline Numbered<double, kAltarCount> planet_timer{};

struct Level {
    double effect = 0;
    /// The essences that it takes to reach this level, before discounts.
    double cost = 0;
};

/// [altar][level]. The row above the top level holds NaN, so that a look at the next level never fails.
using Levels = std::array<Level, max_lvl + 2>;
inline Numbered<Levels, kAltarCount> data_p{};

void init();

constexpr int number(Altar altar) {
    return static_cast<int>(altar);
}

inline int level(Altar altar) {
    return open_planet[number(altar)];
}

inline bool is_fully_upgraded(Altar altar) {
    return level(altar) >= max_lvl;
}

inline const Level& at(Altar altar, int level) {
    return data_p[number(altar)][level];
}

inline double effect(Altar altar) {
    return at(altar, level(altar)).effect;
}

/// Whether the effect is a factor on a price, which is shown as 1 / effect "times cheaper".
constexpr bool is_discount(Altar altar) {
    return altar == Altar::Lava || altar == Altar::Iron;
}

/// Whether the altars page may be opened.
bool altars_unlocked();
/// For every frame: a single essence, held before any pickaxe that finds them is revealed, is dropped.
void clear_lone_essence();

}  // namespace L_planet
