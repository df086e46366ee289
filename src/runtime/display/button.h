#pragma once

#include "runtime/display/bitmap.h"
#include "runtime/display/container.h"

namespace runtime {

/// Shows one picture at rest, one under the pointer and one while pressed. The whole rectangle of a fourth takes
/// the pointer, whether or not anything listens.
class Button final : public Interactive {
public:
    struct Pictures {
        Bitmap::Data up;
        Bitmap::Data over;
        Bitmap::Data down;
        Bitmap::Data hit_area;
    };

    explicit Button(Pictures pictures) : pictures_(std::move(pictures)), showing_(pictures_.up) {}

    const Bitmap::Data& showing() const { return showing_; }

    Rect local_bounds() const override { return pictures_.hit_area ? Rect::of(pictures_.hit_area->size()) : Rect{}; }
    Interactive* target_at(Point local) override { return local_bounds().contains(local) ? this : nullptr; }

    /// Told true when the button goes down and false when it comes up.
    Signal<bool> on_pressed;

private:
    void draw(Drawing& drawing, const Placing& placing) const override {
        if (showing_) drawing.add(showing_, 0, Rect::of(showing_->size()), placing);
    }

    void show_pointer(bool over, bool pressed) override {
        change(showing_, pressed ? pictures_.down : over ? pictures_.over : pictures_.up);
        if (std::exchange(pressed_, pressed) != pressed) on_pressed.emit(pressed);
    }

    Pictures pictures_;
    Bitmap::Data showing_;
    bool pressed_ = false;
};

}  // namespace runtime
