#pragma once

#include <string>

/// The names of the pictures that come in numbered families.
namespace pictures {

inline std::string numbered(const char* before, int number, const char* after = "") {
    return before + std::to_string(number) + after;
}

/// 50 and 30 units.
inline std::string metal(int metal) {
    return numbered("res", metal);
}
inline std::string small_metal(int metal) {
    return numbered("res", metal, "_30");
}

/// 110 and 50 units.
inline std::string pickaxe(int pickaxe) {
    return numbered("kirka", pickaxe, "_110");
}
inline std::string small_pickaxe(int pickaxe) {
    return numbered("kirka", pickaxe);
}

/// 100 and 50 units. Kind 0 is the empty socket.
inline std::string rune(int kind) {
    return numbered("ess", kind);
}
inline std::string small_rune(int kind) {
    return numbered("ess", kind, "_50");
}

/// The mines and the title scene are wider than the 800-unit band and go on past both its sides; each is placed
/// this far left of the band's edge, so that its middle 800 lie on the band.
inline constexpr double kSceneOverhang = 176;

/// 1,152 by 480 units.
inline std::string mine(int background) {
    return numbered("Mine", background);
}

}  // namespace pictures
