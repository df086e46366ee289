#pragma once

#include <optional>

namespace runtime {
class DisplayObject;
}

/// Timed changes of numbers, which slow toward their end and land exactly on their goal.
///
/// A tween reads its start value when its delay is over, and at that moment takes the property from any earlier
/// tween that is still changing it.
namespace runtime::tween {

/// The properties to change, positions and sizes in device pixels.
struct Goals {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// Seconds before the tween starts.
    double delay = 0;
};

void to(DisplayObject& target, double seconds, const Goals& goals);

/// Changes a field of `target`. An int is cut toward zero on its way.
void to(const DisplayObject& target, double& field, double goal, double seconds, double delay = 0);
void to(const DisplayObject& target, int& field, int goal, double seconds, double delay = 0);

/// Ends the target's tweens where they are, those still waiting too.
void stop(const DisplayObject& target);

/// Moves every tween to the device's elapsed time.
void step();

}  // namespace runtime::tween
