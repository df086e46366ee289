#pragma once

#include "runtime/embedded.h"
#include "runtime/graphics/image.h"

namespace runtime {

/// Pixels that never change and are made only when first drawn: a picture, or a text as it was laid out.
class Raster {
public:
    virtual ~Raster() = default;

    virtual Size size() const = 0;
    /// True when it hides all that lies under it.
    virtual bool opaque() const { return false; }
    /// Makes the pixels afresh. Whoever draws them keeps them.
    virtual Image pixels() const = 0;
};

/// An embedded PNG at the size at which the device shows it.
class Picture final : public Raster {
public:
    Picture(Bytes png, Size size);

    /// The size in the file's header; empty for bytes that are too short to hold one.
    static Size own_size(Bytes png);

    Size size() const override { return size_; }
    bool opaque() const override { return opaque_; }
    Image pixels() const override;

private:
    Bytes png_;
    Size size_;
    bool opaque_ = false;
};

}  // namespace runtime
