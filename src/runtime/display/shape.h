/*
 * Holds coloured rectangles as one list that is replaced as a whole, with the bounds worked out
 * from it on demand.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/graphics/image.h"

namespace runtime {

/// Filled rectangles, each above the one before it.
class Shape final : public DisplayObject {
public:
    struct Fill {
        Rect area;
        Color color = 0;
        // Multiplies the alpha that the shape is drawn with, so 0 hides this fill alone.
        double opacity = 1;
        // Lets set_fills() tell whether a new list differs.
        bool operator==(const Fill&) const = default;
    };

    const std::vector<Fill>& fills() const { return fills_; }
    void set_fills(std::initializer_list<Fill> fills);

    Rect local_bounds() const override;

private:
    void draw(Drawing& drawing, const Placing& placing) const override;

    std::vector<Fill> fills_;
};

}  // namespace runtime
