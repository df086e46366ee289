/*
 * Copies text one character at a time, checking that each is well formed. For a bad byte it puts
 * in the replacement and goes on at the very next byte.
 */
#include "runtime/utf8.h"

#include <array>
#include <bit>

namespace runtime {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

/// The length of the character that `bytes` begin with, or 0 if it is malformed, overlong or no character at all.
std::size_t character_length(std::string_view bytes) {
    // Indexed by length. A code below its entry would have fitted a shorter form: C0 80 decodes to
    // 0, which is below 0x80, and is refused.
    constexpr std::array<char32_t, 5> kLowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return 1;
    if (length == 1 || length >= kLowestOfLength.size() || length > bytes.size()) return 0;

    // The shift binds first, so length 2 keeps five bits: C3 A9 gives 3, then 3 << 6 | 0x29 =
    // 0xE9.
    char32_t code = lead & 0x7F >> length;
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLowestOfLength[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

std::string valid_utf8(std::string_view bytes, std::size_t longest) {
    std::string text;
    while (!bytes.empty()) {
        const std::size_t length = character_length(bytes);
        const std::string_view character = length > 0 ? bytes.substr(0, length) : kReplacement;
        // The replacement takes three bytes where it stands for one, so the result can outgrow the
        // input.
        if (text.size() + character.size() > longest) break;
        text += character;
        bytes.remove_prefix(length > 0 ? length : 1);
    }
    return text;
}

}  // namespace runtime
