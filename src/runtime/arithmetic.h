#pragma once

#include <cmath>
#include <limits>

namespace runtime {

/// Cuts toward zero. NaN gives 0, and a value beyond int's range gives the nearer end of it.
constexpr int to_int(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value > Limits::min()) return static_cast<int>(value);
    return value <= Limits::min() ? Limits::min() : 0;
}

/// The nearest whole number, halves going up: 2.5 gives 3 and -2.5 gives -2.
inline double round_half_up(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

}  // namespace runtime
