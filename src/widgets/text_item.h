#pragma once

#include <memory>
#include <string_view>

#include "runtime/graphics/graphics.h"

/// The two embedded fonts, under the names by which the language tables choose them.
namespace Text_item {

/// The heavy face.
inline constexpr std::string_view Cocogoose = "Cocogoose";
/// The plain face.
inline constexpr std::string_view Verdana = "Verdana";

std::shared_ptr<runtime::Typeface> font(std::string_view name);

}  // namespace Text_item
