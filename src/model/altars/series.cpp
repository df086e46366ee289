/*
 * Grows one vector of figures, whose size is the next level to fill, through builder calls that
 * return the series itself and so chain.
 */
#include "model/altars/series.h"

#include <array>
#include <charconv>

namespace {

constexpr int kSignificantDigits = 15;

}  // namespace

Series& Series::then(std::initializer_list<double> values) {
    values_.insert(values_.end(), values);
    return *this;
}

// After `Series{0, 30}`, add(40, 5) starts at level 2 and appends 70, 110, 150 and 190.
Series& Series::add(double step, int last_level) {
    while (next_level() <= last_level) values_.push_back(values_.back() + step);
    return *this;
}

Series& Series::times(double ratio, int last_level) {
    while (next_level() <= last_level) values_.push_back(values_.back() * ratio);
    return *this;
}

Series& Series::except(int level, double value) {
    // Throws for a level not filled yet.
    values_.at(level) = value;
    return *this;
}

Series Series::scaled(double factor, int last_level) const {
    Series result{};
    for (int level = 0; level <= last_level; ++level) result.values_.push_back(values_.at(level) * factor);
    return result;
}

double Series::at(int level) const {
    std::array<char, 32> text{};
    double value = values_.at(level);
    // Writes the decimal text and reads it back: two thirds becomes 0.666666666666667.
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, kSignificantDigits);
    std::from_chars(text.data(), written.ptr, value);
    return value;
}
