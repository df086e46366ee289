/*
 * Reads a PNG's size and opacity straight from its header bytes, so that neither needs a decode.
 * The pixels are decoded by the device's graphics afresh on each call of pixels() and resampled to
 * the size given.
 */
#include "runtime/graphics/raster.h"

#include <cstring>

#include "runtime/device.h"
#include "runtime/graphics/graphics.h"

namespace runtime {
namespace {

constexpr std::size_t kWidthOffset = 16;
constexpr std::size_t kHeightOffset = 20;
constexpr std::size_t kColourTypeOffset = 25;
constexpr unsigned char kColourWithoutAlpha = 2;
constexpr unsigned char kPalette = 3;
constexpr std::size_t kFirstChunkOffset = 8;
/// A chunk's length and type stand before its data, and a checksum after it.
constexpr std::size_t kChunkFraming = 12;

int big_endian(Bytes four) {
    return four[0] << 24 | four[1] << 16 | four[2] << 8 | four[3];
}

bool has_transparency_chunk(Bytes png) {
    // The header chunk at 8 has 13 data bytes, so the next chunk stands at 8 + 12 + 13 = 33.
    for (std::size_t at = kFirstChunkOffset; at + kChunkFraming <= png.size();
         at += kChunkFraming + big_endian(png.subspan(at))) {
        if (std::memcmp(&png[at + 4], "tRNS", 4) == 0) return true;
    }
    return false;
}

}  // namespace

Size Picture::own_size(Bytes png) {
    if (png.size() <= kColourTypeOffset) return {};
    return {big_endian(png.subspan(kWidthOffset)), big_endian(png.subspan(kHeightOffset))};
}

Picture::Picture(Bytes png, Size size) : png_(png), size_(size) {
    if (png.size() <= kColourTypeOffset) return;
    const unsigned char colour_type = png[kColourTypeOffset];
    // Neither colour type has an alpha channel, but a tRNS chunk can still make some of the pixels
    // transparent.
    opaque_ = (colour_type == kColourWithoutAlpha || colour_type == kPalette) && !has_transparency_chunk(png);
}

Image Picture::pixels() const {
    return resampled(device().graphics().decode_png(png_), size_);
}

}  // namespace runtime
