#pragma once

#include "runtime/graphics/graphics.h"

namespace runtime::sdl {

/// Decodes pictures with SDL2_image and fonts with SDL2_ttf. Needs no display.
class Decoders final : public Graphics {
public:
    Image decode_png(Bytes png) override;
    std::shared_ptr<Typeface> load_typeface(Bytes font) override;
};

}  // namespace runtime::sdl
