#pragma once

#include <initializer_list>
#include <vector>

/// One figure for each level of an altar, from level 0 up, written the way the balance is thought of:
/// `Series{0, 30}.add(40, 5).times(2, 8)` rises by 40 a level up to level 5, then doubles up to level 8.
class Series {
public:
    Series(std::initializer_list<double> values) : values_(values) {}

    /// These figures for the next levels.
    Series& then(std::initializer_list<double> values);
    Series& add(double step, int last_level);
    Series& times(double ratio, int last_level);
    /// A hand-set figure in place of the calculated one.
    Series& except(int level, double value);

    /// A series of the levels up to `last_level`, each multiplied by `factor`.
    Series scaled(double factor, int last_level) const;

    /// To 15 significant digits, which the player can see: a third so cut is "3.0" times cheaper, not "3".
    double at(int level) const;

private:
    int next_level() const { return static_cast<int>(values_.size()); }

    std::vector<double> values_;
};
