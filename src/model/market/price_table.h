#pragma once

#include <array>

#include "model/counts.h"

/// The balance of the market: what one unit of each metal is worth, ten metals to a line.
namespace price_table {

// clang-format off
inline constexpr std::array<double, kMetalCount> kBasePrices{
    100,    200,     2000, 20000,  1e5,    5e5,    2e6,    1.5e7,  6e7,    2.7e8,
    1.2e9,  1e10,    6e10, 2.8e11, 1.8e12, 1.2e13, 9.5e13, 8.5e14, 6e15,   4e16,
    2.5e17, 1e18,    6e18, 2e19,   8e19,   2.5e20, 9.5e20, 3.5e21, 1.1e22, 5e22,
    2.5e23, 1.05e24, 5e24, 2e25,   6e25,   1.5e26, 5e26,   2e27,   7e27,   3e28,
    2e29,   9e29,    3e30, 8e30,   2.5e31, 8e31,   4e32,   9e32,   3e33,   8.5e33,
    4e34,   3e35,    1e36, 5e36,   1.5e37, 5e37,   1.5e38, 5e38,   1e39,   2.5e39,
    7.5e39, 2e40,    5e40,
};
// clang-format on

}  // namespace price_table
