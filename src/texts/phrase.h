#pragma once

#include <span>
#include <string_view>

#include "texts/text.h"

// What the language files share. Screens need only translater.h.
namespace Translater {

/// One row of a language's table.
struct Phrase {
    Text text;
    std::string_view wording;
};

inline constexpr const char* kDisplayFont = "Cocogoose";
/// For the languages whose words run too long for the display font, or whose letters it lacks.
inline constexpr const char* kPlainFont = "Verdana";

/// Stores each phrase over whatever its slot held. An empty wording empties the slot.
void lay(std::span<const Phrase> phrases);

}  // namespace Translater
