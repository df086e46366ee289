#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "texts/text.h"

/// The words on the screen, in the player's language. English is laid into the table first and the device's language
/// over it, so a text that a language leaves out stays English. The table is laid once, before any screen is built.
namespace Translater {

/// UTF-8. A slot that holds no text is empty.
inline std::array<std::string, 600> all_texts;

inline const std::string& text(Text which) {
    return all_texts[static_cast<std::size_t>(which)];
}

/// Start-up's step: takes `main_param::this_lang` from the device, then lays that language's texts and main font.
void choose_language();

/// Empties the table and lays English.
void Initialization();

/// Each lays one language over what the table holds. Spanish and Portuguese keep the main font; the others set it.
void to_us();
void to_rus();
void to_es2();
void to_pt();
void to_de();
void to_fr();

}  // namespace Translater
