#pragma once

namespace model {

/// The factor of a bonus given in percent: 25 gives 1.25.
constexpr double plus_percent(double bonus) {
    return 1 + bonus / 100;
}

}  // namespace model
