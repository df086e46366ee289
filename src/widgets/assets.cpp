#include "widgets/assets.h"

#include <map>
#include <string>

#include "core/q.h"
#include "core/shell.h"

runtime::Bytes only_png_files::get_png_class(std::string_view name) {
    return runtime::embedded_file("pictures/" + std::string(name) + ".png");
}

namespace Assets {
namespace {

std::map<std::string, runtime::Bitmap::Data, std::less<>> gameTextures_bitmap_data;

/// The sharpest variant that the screen's tier asks for.
runtime::Bytes source_for(const std::string& name) {
    runtime::Bytes png;
    if (q::sc_image == "x20") png = only_png_files::get_png_class(name + "x20");
    if (png.empty() && q::sc_image != "x10") png = only_png_files::get_png_class(name + "x15");
    return png.empty() ? only_png_files::get_png_class(name) : png;
}

int to_pixels(int units) {
    // The margin keeps a quotient such as 1079.9999999999998 from losing a whole row.
    return runtime::to_int(units / Main::scale + 1e-9);
}

}  // namespace

runtime::Bitmap::Data get_bitmap_data(std::string_view name) {
    if (const auto known = gameTextures_bitmap_data.find(name); known != gameTextures_bitmap_data.end()) {
        return known->second;
    }
    // The size comes from the base picture, so that it is the same whichever variant is drawn.
    const runtime::Size units = runtime::Picture::own_size(only_png_files::get_png_class(name));
    if (units.empty()) return nullptr;
    const std::string key(name);
    const runtime::Size pixels{to_pixels(units.width), to_pixels(units.height)};
    return gameTextures_bitmap_data[key] = std::make_shared<const runtime::Picture>(source_for(key), pixels);
}

runtime::Bitmap get_bitmap(std::string_view name) {
    return runtime::Bitmap(get_bitmap_data(name));
}

}  // namespace Assets
