#include "runtime/graphics/raster.h"

#include "runtime/device.h"
#include "runtime/graphics/graphics.h"

namespace runtime {
namespace {

constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kColourTypeOffset = 25;
constexpr unsigned char kColourWithoutAlpha = 2;

int big_endian(Bytes four) {
    return four[0] << 24 | four[1] << 16 | four[2] << 8 | four[3];
}

}  // namespace

Size Picture::own_size(Bytes png) {
    if (png.size() <= kColourTypeOffset) return {};
    return {big_endian(png.subspan(kWidthOffset)), big_endian(png.subspan(kHeightOffset))};
}

bool Picture::opaque() const {
    return png_.size() > kColourTypeOffset && png_[kColourTypeOffset] == kColourWithoutAlpha;
}

Image Picture::pixels() const {
    return resampled(device().graphics().decode_png(png_), size_);
}

}  // namespace runtime
