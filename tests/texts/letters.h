#pragma once

#include <string>
#include <string_view>

/// The characters of well-formed UTF-8, one to an element, so that they can be counted and matched.
inline std::wstring letters(std::string_view utf8) {
    std::wstring result;
    for (const unsigned char byte : utf8) {
        if (byte < 0x80) {
            result += static_cast<wchar_t>(byte);
        } else if (byte < 0xC0) {
            result.back() = (result.back() << 6) | (byte & 0x3F);
        } else {
            result += static_cast<wchar_t>(byte & (byte < 0xE0 ? 0x1F : 0x0F));
        }
    }
    return result;
}
