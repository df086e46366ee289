#pragma once

#include <optional>
#include <string_view>

#include "runtime/geometry.h"

inline constexpr int kSmallestScreenSide = 200;
inline constexpr int kLargestScreenSide = 8192;

/// Reads "1280x720". None for anything else, or for a side outside the bounds above.
std::optional<runtime::Size> parse_screen_size(std::string_view text);
