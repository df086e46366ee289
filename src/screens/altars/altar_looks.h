#pragma once

#include <string>

#include "model/altars/l_planet.h"
#include "texts/text.h"

/// The pictures and words for an altar that its thumbnail, its card and its dialog share.
namespace altar_looks {

/// The sizes in which an altar is drawn, in design units.
enum class Size { Thumbnail = 60, Full = 180 };

std::string picture(Altar altar, Size size);
/// A bare plinth until the altar is built.
std::string picture_if_built(Altar altar, Size size);

const std::string& name(Altar altar);
const std::string& description(Altar altar);
/// "Level of altar: 12"
std::string level_line(Altar altar);
/// "Now:  +25%"
std::string effect_now(Altar altar);
/// "After upgrade: 9.0 times cheaper". Not for an altar at the top level.
std::string effect_next(Altar altar);
/// What the button that raises it says.
Text raise_label(Altar altar);

}  // namespace altar_looks
