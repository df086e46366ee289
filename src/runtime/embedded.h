#pragma once

#include <span>
#include <string_view>

namespace runtime {

using Bytes = std::span<const unsigned char>;

/// A file that the build put into the executable, such as "sounds/music.mp3". Empty when there is none.
/// The definition is generated from assets/.
Bytes embedded_file(std::string_view path);

}  // namespace runtime
