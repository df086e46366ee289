/*
 * Works out what each altar gives and costs at every level. effects() and costs() describe a whole
 * column as a Series that starts at level 0 and grows by chained steps: a fixed addition or a
 * factor up to a given level, or values written out one by one. levels() pairs the two columns
 * into rows, and build() does so for every altar. The steps depend on their order, since add() and
 * times() go on from the last row so far.
 */
#include "model/altars/altar_table.h"

#include <cmath>
#include <limits>

#include "model/altars/series.h"

namespace altar_table {
namespace {

/// 1, 1 / divisor, 1 / divisor squared, and so on.
Series divided_by(double divisor) {
    Series series{1};
    // Each power is worked out from its level, so rounding does not build up from row to row.
    for (int level = 1; level <= L_planet::max_lvl; ++level) series.then({std::pow(divisor, -level)});
    return series;
}

// clang-format off

/// Ice and Fire rise alike up to level 58.
Series ice_and_fire_effects() {
    // The second number is the last level of a step, not a count: steps of 10 reach 100 at level
    // 10, and steps of 15 then reach 250 at level 20.
    return Series{0}.add(10, 10).add(15, 20).add(20, 30).add(30, 35).add(40, 40).add(50, 44).add(100, 49).add(250, 53)
        .add(300, 58);
}

Series effects(Altar altar) {
    switch (altar) {
        case Altar::Water:
            return Series{0}.add(25, 6).add(50, 13).add(75, 33).add(100, 43).add(200, 48).add(500, 52).add(750, 56)
                .add(1000, 62).add(2500, 68).add(5000, 80);
        case Altar::Earth:
            return Series{0, 30, 80}.add(40, 5).add(50, 7).add(75, 11).add(100, 15).add(200, 20).add(250, 26)
                .add(500, 37).add(750, 41).add(1000, 44).add(1500, 50).add(2000, 58).add(2500, 62).add(5000, 68)
                .add(10'000, 70).add(20'000, 75).add(50'000, 80);
        case Altar::Lightning:
            // then() fills levels 54 to 57, and add() goes on from its 180: 190 at level 58, 250
            // at level 64.
            return Series{5}.add(1, 15).add(2, 25).add(3, 35).add(4, 45).add(5, 53).then({157, 165, 172, 180})
                .add(10, 64).add(25, 70).add(50, 80);
        case Altar::Wind:
            // The eleven values in the long list are levels 44 to 54, and the closing 2.5e9 is
            // level 80. One value more or less in that list makes the next add() take one step
            // fewer or more, which changes the effects after it.
            return Series{0}.add(50, 4).add(100, 7).add(150, 9).then({1000}).add(250, 12).add(500, 17).add(1000, 23)
                .add(2000, 28).add(5000, 30).add(10'000, 32).add(15'000, 36).add(20'000, 38).add(30'000, 41)
                .add(110'000, 43).then({650'000, 1e6, 1.65e6, 2.5e6, 4e6, 6e6, 1e7, 1.5e7, 2.2e7, 3e7, 4e7})
                .add(1.5e7, 56).add(2e7, 60).add(2.5e7, 66).add(5e7, 70).add(1e8, 75).add(2.5e8, 79).then({2.5e9});
        case Altar::Lava:
            // The exceptions replace single rows with the same powers of 1/3 in fewer digits, such
            // as 7.08e-29 at level 59.
            return divided_by(3).except(40, 8.22526334e-20).except(59, 7.08e-29).except(60, 2.36e-29)
                .except(80, 6.7655e-39);
        case Altar::Ice:
            return ice_and_fire_effects().add(500, 66).add(1000, 73).add(2500, 77).add(5000, 80);
        case Altar::Iron:
            return divided_by(2).except(60, 8.67361737988e-19).except(80, 8.27181e-25);
        case Altar::Fire:
            return ice_and_fire_effects().add(500, 63).then({7500}).add(500, 69).add(1000, 74).add(2500, 78)
                .add(5000, 80);
        case Altar::Moon:
            return Series{0}.add(1, 80);
    }
    return {};
}

Series water_costs() {
    // The listed costs are levels 1 to 70, ten to a line, and level 71 doubles to 4e18. Earth and
    // Wind are scaled from this column, and Lightning and Lava from Earth's, so a change in the
    // first 39 levels reaches all five altars.
    return Series{0,
        10,     25,     50,     100,    150,    250,    400,    600,    1000,   1500,
        2500,   5000,   7500,   1e4,    1.5e4,  2e4,    3e4,    4e4,    6e4,    8e4,
        1.2e5,  1.6e5,  2.4e5,  3.2e5,  4.5e5,  6.5e5,  8.5e5,  1e6,    1.5e6,  2e6,
        3e6,    4e6,    6e6,    8e6,    1.2e7,  1.6e7,  2.4e7,  3.5e7,  5e7,    7e7,
        9e7,    1.2e8,  1.6e8,  2e8,    2.8e8,  3.5e8,  4.5e8,  6e8,    1e9,    2e9,
        4e9,    1e10,   2e10,   5e10,   1.2e11, 2.5e11, 6e11,   1.5e12, 3e12,   1e13,
        3e13,   9.5e13, 2.5e14, 8.5e14, 3.5e15, 1e16,   4e16,   1.5e17, 5e17,   2e18,
    }.times(2, 80);
}

Series earth_costs() {
    // Keeps Water's costs only up to level 51, where eight times 4e9 is 3.2e10. The nine listed
    // costs reach level 60, and the factor goes on from 1.6e13.
    return water_costs().scaled(8, 51).then({6e10, 1.2e11, 2.4e11, 4.4e11, 9.6e11, 2e12, 4e12, 8e12, 1.6e13})
        .times(1.75, 80);
}

Series wind_costs() {
    // Level 71 is a step of its own, about 1.63 times level 70, and the factor 1.4 goes on from
    // it.
    return water_costs().scaled(15, 39).then({1.2e9,
        1.8e9, 3.75e9,  6e9,     1.2e10, 2.25e10,  4.5e10,  7.5e10,   1.275e11, 2.1e11, 3.75e11,
        6e11,  9.75e11, 1.35e12, 1.8e12, 2.475e12, 3.75e12, 4.875e12, 6.375e12, 7.5e12, 9.75e12,
    }).times(1.2, 70).then({9.860340252672e13}).times(1.4, 80).except(76, 5.30312763605307e14);
}

Series ice_costs() {
    // Iron, Fire and Moon are scaled from this column, so a change here reaches them too. The list
    // ends at level 60 with 5e15, which makes level 61 1.05e16.
    return Series{0,
        1000,   3000,   6000,   1.5e4,  2.5e4,  4e4,    7e4,    1.2e5,  1.6e5,  3e5,
        5e5,    8e5,    1.4e6,  2e6,    3.5e6,  6e6,    1e7,    1.6e7,  2.5e7,  4e7,
        6.5e7,  1e8,    1.75e8, 3.5e8,  6e8,    1e9,    1.6e9,  2.5e9,  4e9,    6.5e9,
        1e10,   1.5e10, 2.5e10, 4e10,   6e10,   9e10,   1.3e11, 2e11,   3e11,   4e11,
        5e11,   7e11,   1e12,   1.5e12, 2.5e12, 4e12,   6e12,   9e12,   1.4e13, 2e13,
        3.5e13, 5e13,   8e13,   1.2e14, 2e14,   4e14,   8e14,   1.5e15, 3e15,   5e15,
    }.times(2.1, 70).times(1.8, 80);
}

// clang-format on

Series costs(Altar altar) {
    switch (altar) {
        case Altar::Water: return water_costs();
        case Altar::Earth: return earth_costs().except(68, 1.40742211914063e15);
        case Altar::Lightning: return earth_costs().scaled(2.5, 60).times(2.25, 80).except(67, 1.16771704101563e16);
        case Altar::Wind: return wind_costs();
        case Altar::Lava: return earth_costs().scaled(18.75, 60).times(2.25, 70).times(1.9, 80);
        case Altar::Ice: return ice_costs().except(77, 5.10587863311521e20);
        // Only the levels up to 60 are Ice's, scaled; after them Iron grows by its own factors,
        // from 3e15 at level 60 to 5.7e15 at level 61.
        case Altar::Iron: return ice_costs().scaled(0.6, 60).times(1.9, 70).times(1.7, 80);
        case Altar::Fire: return ice_costs().scaled(0.8, 80).except(78, 7.3524652316859e20);
        case Altar::Moon:
            return ice_costs().scaled(2.4, 60).times(2.25, 70).times(1.85, 80).except(71, 7.38206994077682e19);
    }
    return {};
}

L_planet::Levels levels(Altar altar) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const Series effect = effects(altar);
    const Series cost = costs(altar);

    L_planet::Levels rows;
    for (int level = 0; level <= L_planet::max_lvl; ++level) rows[level] = {effect.at(level), cost.at(level)};
    // Done after the loop, so that the last row ends up without an effect or a cost whatever was
    // put there before.
    rows.back() = {kNone, kNone};
    return rows;
}

}  // namespace

Numbered<L_planet::Levels, kAltarCount> build() {
    Numbered<L_planet::Levels, kAltarCount> table;
    // Altars are numbered from 1, so the cast needs their codes to run up to kAltarCount without a
    // gap.
    for (int altar = 1; altar <= kAltarCount; ++altar) table[altar] = levels(static_cast<Altar>(altar));
    return table;
}

}  // namespace altar_table
