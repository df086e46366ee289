#include "core/q.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/shell.h"
#include "runtime/arithmetic.h"

namespace q {
namespace {

struct Suffix {
    double unit;
    const char* letter;
};
constexpr std::array<Suffix, 3> kSuffixes{{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};
constexpr double kExponentFrom = 1e12;

template <typename... Format>
std::string printed(double num, Format... format) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
    std::array<char, 400> buffer;
    const double without_negative_zero = num + 0.0;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), without_negative_zero, format...);
    return {buffer.data(), result.ptr};
}

/// Three digits and a power of ten. The fourth digit of a long expansion decides the rounding, so halves go up.
std::string with_exponent(double num) {
    std::string digits = printed(num, std::chars_format::scientific, 30);
    if (std::isinf(num)) return digits;
    int exponent = std::stoi(digits.substr(digits.find('e') + 1));
    int hundredths = (std::stoi(digits.substr(0, 1) + digits.substr(2, 3)) + 5) / 10;
    if (hundredths == 1000) {
        hundredths = 100;
        ++exponent;
    }
    return std::to_string(hundredths).insert(1, ".") + "e+" + std::to_string(exponent);
}

/// The longest whole part of a double has 309 digits; with these decimals it fits the buffer of printed().
constexpr int kMostDecimals = 40;

/// "-0.00" reads as "0.00".
std::string without_negative_zero(std::string text) {
    if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

/// Adds one to the last digit of a text of digits with at most one point, carrying: 9.99 becomes 10.00.
void add_one_in_last_place(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.') continue;
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

bool is_multiple(double num, double unit) {
    return std::fmod(num, unit) == 0;
}

}  // namespace

void init() {
    sc_image = Main::scale <= 0.66 ? "x20" : Main::scale < 1 ? "x15" : "x10";
}

int r(double units) {
    return runtime::to_int(runtime::round_half_up(runtime::to_int(units) / Main::scale));
}

std::string get_string_many(double num) {
    if (num < 0) return "0";
    if (num >= kExponentFrom) return with_exponent(num);
    for (const auto& [unit, letter] : kSuffixes) {
        if (num >= unit) return fixed(num / unit, is_multiple(num, unit) ? 0 : num >= 10 * unit ? 1 : 2) + letter;
    }
    if (num >= 10 || is_multiple(num, 1)) return fixed(num, 0);
    return fixed(num, num >= 1 ? 1 : num >= 0.1 ? 2 : 3);
}

std::string get_kilo(double num) {
    if (num > 999) return fixed(num / 1000, num > 9999 ? 0 : 1) + "K";
    return shortest(num);
}

std::string fixed(double num, int decimals) {
    decimals = std::clamp(decimals, 0, kMostDecimals);
    // A double lies exactly between two such texts only when it is an odd multiple of 2^-(decimals + 1). Then it has
    // exactly one digit more, a 5, which is printed exactly and dropped; the rest moves up by one in its last place,
    // which for a negative number is the rest as it stands.
    const bool halfway = std::abs(std::fmod(std::ldexp(num, decimals + 1), 2)) == 1;
    if (!halfway) return without_negative_zero(printed(num, std::chars_format::fixed, decimals));
    std::string text = printed(num, std::chars_format::fixed, decimals + 1);
    text.resize(text.size() - (decimals == 0 ? 2 : 1));
    if (num > 0) add_one_in_last_place(text);
    return without_negative_zero(text);
}

std::string shortest(double num) {
    const bool plain = num == 0 || (std::abs(num) >= 1e-6 && std::abs(num) < 1e21);
    return printed(num, plain ? std::chars_format::fixed : std::chars_format::scientific);
}

}  // namespace q
