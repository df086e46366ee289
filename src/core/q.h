#pragma once

#include <string>
#include <string_view>

/// Turns design units into device pixels, and numbers into the short texts that the player reads.
namespace q {

/// The picture tier that suits the screen: "x10", "x15" or "x20".
inline std::string_view sc_image = "x10";

/// Chooses the tier from `Main::scale`.
void init();

/// Design units, cut to a whole number, as the nearest device pixel.
int r(double units);

/// Money, amounts and prices: 7, 0.50, 1.13K, 123.5B, 1.00e+12.
std::string get_string_many(double num);

/// Rune counts: 999, 1.3K, 16K.
std::string get_kilo(double num);

/// With exactly this many decimals, from 0 to 40; exact halves go up, toward positive infinity, as in
/// runtime::round_half_up. Right for every double, however large; a negative number that rounds to zero has no sign.
std::string fixed(double num, int decimals);

/// The shortest text that reads back as the same number: 3, 0.25, 1e+21.
std::string shortest(double num);

}  // namespace q
