#pragma once

#include <string>
#include <string_view>

/// Where a screen joins a text to a number or to another text, the line must read as the language writes it. This
/// names the first fault of such a line, or returns an empty string when it reads well. French sets a no-break space
/// before its colons; the other languages set none.
inline std::string seam_fault(std::string_view utf8, std::string_view language) {
    std::u32string line;
    for (const unsigned char byte : utf8) {
        if (byte < 0x80) {
            line += static_cast<char32_t>(byte);
        } else if (byte < 0xC0) {
            if (!line.empty()) line.back() = (line.back() << 6) | (byte & 0x3F);
        } else {
            line += static_cast<char32_t>(byte & (byte < 0xE0 ? 0x1F : byte < 0xF0 ? 0x0F : 0x07));
        }
    }
    const auto blank = [](char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u202F'; };
    // The game's languages write in Latin and Cyrillic letters; the rest of what they use is marks.
    const auto letter = [](char32_t c) {
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
               (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF);
    };
    const auto lower = [](char32_t c) {
        return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x430 && c <= 0x45F);
    };
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    const bool french = language == "fr";
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char32_t c = line[at];
        const char32_t before = at > 0 ? line[at - 1] : U'\n';
        const char32_t after = at + 1 < line.size() ? line[at + 1] : U'\n';
        if (blank(c) && blank(after)) return "a doubled blank";
        if (c == U':') {
            if (digit(before) && digit(after)) continue;  // a time of day or a countdown
            if (french && before != U'\u00A0' && before != U'\u202F') return "no no-break space before a colon";
            if (!french && blank(before)) return "a blank before a colon";
            if (!blank(after) && after != U'\r' && after != U'\n') return "a colon run into what follows it";
        }
        const bool multiplier = c == U'x' && !letter(before) && digit(after);  // "x10"
        if (letter(c) && !multiplier && (digit(after) || after == U'(')) return "a word run into a number or a bracket";
        if (c == U')' && letter(after)) return "a bracket run into a word";
        if ((c == U'(' && blank(after)) || (blank(c) && after == U')')) return "a blank inside a bracket";
        if ((c == U'.' || c == U'!' || c == U'?') && blank(after) && at + 2 < line.size() && lower(line[at + 2])) {
            return "a sentence that starts in lower case";
        }
    }
    return {};
}
