#pragma once

#include <string>
#include <string_view>

namespace runtime {

/// Outside text made fit to show: each byte that is no part of a well-formed character becomes U+FFFD, and the
/// result is cut, between characters, to at most `longest` bytes.
std::string valid_utf8(std::string_view bytes, std::size_t longest);

}  // namespace runtime
