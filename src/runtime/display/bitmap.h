#pragma once

#include <memory>

#include "runtime/display/display_object.h"
#include "runtime/display/drawing.h"

namespace runtime {

/// Shows a picture, which any number of bitmaps may share. Without one it has no size.
class Bitmap final : public DisplayObject {
public:
    using Data = std::shared_ptr<const Picture>;

    explicit Bitmap(Data picture = nullptr) : picture_(std::move(picture)) {}

    const Data& picture() const { return picture_; }
    void set_picture(const Data& picture) { change(picture_, picture); }

    Rect local_bounds() const override { return picture_ ? Rect::of(picture_->size()) : Rect{}; }

private:
    void draw(Drawing& drawing, const Placing& placing) const override {
        if (picture_) drawing.add(picture_, 0, local_bounds(), placing);
    }

    Data picture_;
};

}  // namespace runtime
