#pragma once

#include "runtime/arithmetic.h"
#include "runtime/device.h"

/// The game's luck. Each function makes exactly one draw.
namespace dice {

/// In [0, limit).
inline double below(double limit) {
    return runtime::device().random() * limit;
}

/// In [0, 100).
inline double percent() {
    return below(100);
}

/// 0 to count - 1, each as likely as the others.
inline int pick(int count) {
    return runtime::to_int(below(count));
}

/// In [low, low + width).
inline double from(double low, double width) {
    return low + below(width);
}

}  // namespace dice
