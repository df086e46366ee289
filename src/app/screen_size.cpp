/*
 * Parses a screen size strictly: two whole numbers within the bounds, joined by one `x`, with
 * nothing else around them.
 */
#include "app/screen_size.h"

#include <charconv>

namespace {

std::optional<int> parse_side(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, side).ptr != end) return std::nullopt;
    // This also refuses an empty side and a number too large for an int, since both leave `side`
    // at 0.
    if (side < kSmallestScreenSide || side > kLargestScreenSide) return std::nullopt;
    return side;
}

}  // namespace

std::optional<runtime::Size> parse_screen_size(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = parse_side(text.substr(0, cross));
    const std::optional<int> height = parse_side(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return runtime::Size{*width, *height};
}
