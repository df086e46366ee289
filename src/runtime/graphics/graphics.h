#pragma once

#include <memory>
#include <string>

#include "runtime/embedded.h"
#include "runtime/graphics/image.h"

namespace runtime {

/// One font at any size. Texts are UTF-8, sizes are pixels to the em.
class Typeface {
public:
    /// A line of text as the alpha of an image, in which the pen starts at (left, baseline).
    struct Stencil {
        Image mask;
        int left = 0;
        int baseline = 0;
    };

    virtual ~Typeface() = default;

    virtual bool has_glyph(char32_t character) = 0;
    virtual int width_of(const std::string& line, int size) = 0;
    /// With `outline` above 0 the letters are that many pixels fatter on every side.
    virtual Stencil stencil(const std::string& line, int size, int outline) = 0;
};

/// The device's decoders of pictures and fonts.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual Image decode_png(Bytes png) = 0;
    /// The font's bytes must outlive the typeface.
    virtual std::shared_ptr<Typeface> load_typeface(Bytes font) = 0;
};

}  // namespace runtime
