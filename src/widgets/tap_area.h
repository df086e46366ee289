#pragma once

#include "runtime/display/container.h"
#include "runtime/display/shape.h"

/// A black rectangle that takes the taps that fall on it. At an opacity of 0 it is there but unseen.
class TapArea final : public runtime::Container {
public:
    explicit TapArea(runtime::Size pixels, double opacity = 0) : opacity_(opacity) {
        resize(pixels);
        add_child(fill_);
    }

    void resize(runtime::Size pixels) { fill_.set_fills({{runtime::Rect::of(pixels), 0, opacity_}}); }

private:
    double opacity_;
    runtime::Shape fill_;
};
