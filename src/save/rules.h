#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace save {

/// How a stored number becomes the value of a field: which numbers are taken, what stands in for the others, and the
/// range into which a taken number is brought.
struct Rule {
    bool (*accepts)(double stored) = [](double) { return true; };
    /// Without one, the field keeps its value.
    std::optional<double> fallback;
    double lowest = std::numeric_limits<double>::lowest();
    double highest = std::numeric_limits<double>::max();

    constexpr Rule within(double low, double high) const { return {accepts, fallback, low, high}; }
    constexpr Rule up_to(double high) const { return within(0, high); }

    double apply(std::optional<double> stored, double current) const {
        if (!stored || !std::isfinite(*stored) || !accepts(*stored)) return fallback.value_or(current);
        return std::clamp(*stored, lowest, highest);
    }
};

constexpr bool is_not_negative(double stored) {
    return stored >= 0;
}

inline constexpr Rule kAnyOrKeep{};
inline constexpr Rule kAnyOrZero{.fallback = 0};
inline constexpr Rule kNotNegativeOrKeep{.accepts = is_not_negative};
inline constexpr Rule kNotNegativeOrZero{.accepts = is_not_negative, .fallback = 0};
inline constexpr Rule kNotNegativeOrOne{.accepts = is_not_negative, .fallback = 1};
inline constexpr Rule kAboveMinusOneOrKeep{.accepts = [](double stored) { return stored > -1; }};
inline constexpr Rule kBelowTwoOrOne{.accepts = [](double stored) { return stored < 2; }, .fallback = 1};

/// The index of an array's first value. An array that starts at 1 is stored with no value at 0.
enum class From { Zero = 0, One = 1 };

}  // namespace save
