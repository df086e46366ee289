#pragma once

#include <string_view>

#include "runtime/display/bitmap.h"

/// The catalogue of embedded pictures. A picture is drawn for the design canvas, one pixel to a unit.
namespace only_png_files {

/// The PNG of exactly this name; empty when there is none.
runtime::Bytes get_png_class(std::string_view name);

}  // namespace only_png_files

/// Finds pictures by name, at the device's scale.
namespace Assets {

/// Shared by all that show the picture, and kept for the run. None for a name that the catalogue does not hold.
runtime::Bitmap::Data get_bitmap_data(std::string_view name);

/// A new display object over that picture.
runtime::Bitmap get_bitmap(std::string_view name);

}  // namespace Assets
