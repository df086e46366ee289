/*
 * Plane geometry with y growing downward: points, sizes, rectangles, and transforms that place one
 * thing within another. A rectangle is kept as a corner and a size, and combining two goes through
 * their edges. Negative sides are allowed and simply count as empty, which lets the result of an
 * intersection be tested afterwards instead of needing a special case. Transforms hold their parts
 * separately rather than as a matrix, so nesting them combines part by part.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/arithmetic.h"

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

/// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
    bool empty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect of(Size size) { return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)}; }
    static Rect between(Point first, Point last) { return {first.x, first.y, last.x - first.x, last.y - first.y}; }

    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // Written as a negation so that a side that is not a number counts as empty too.
    bool empty() const { return !(width > 0 && height > 0); }
    // The right and bottom edges lie outside, so a point on the border between two adjoining
    // rectangles belongs to just one of them.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    // Here shared edges do count as inside, so a rectangle contains itself.
    bool contains(const Rect& inner) const {
        return inner.x >= x && inner.y >= y && inner.right() <= right() && inner.bottom() <= bottom();
    }

    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }

    /// On whole pixels. The size is rounded by itself, so that a moving picture is never stretched.
    Rect rounded() const { return {round_half_up(x), round_half_up(y), round_half_up(width), round_half_up(height)}; }

    // Rectangles that do not meet give a negative side: spans 0 to 10 and 20 to 30 yield x = 20
    // and a width of -10, which empty() reports.
    Rect intersection(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    Rect united(const Rect& other) const {
        // An empty rectangle is left out, or its corner would still stretch the result toward it.
        if (empty()) return other;
        if (other.empty()) return *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }
};

/// Scales, then turns clockwise about the origin, then moves.
struct Transform {
    Point offset;
    Point scale{1, 1};
    double degrees = 0;

    bool operator==(const Transform&) const = default;

    // With scale 2, 90 degrees and offset (10, 10), the point (1, 0) becomes (2, 0), then (0, 2),
    // then (10, 12).
    Point apply(Point point) const { return turned({point.x * scale.x, point.y * scale.y}, degrees) + offset; }

    // Undoes the steps of apply() in reverse order. Neither scale may be 0, since both are divided
    // by.
    Point invert(Point point) const {
        const Point scaled = turned({point.x - offset.x, point.y - offset.y}, -degrees);
        return {scaled.x / scale.x, scaled.y / scale.y};
    }

    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const {
        // A turn or a negative scale can make any corner the lowest or the highest, so all four
        // are compared.
        Point low = apply(Point{rect.x, rect.y});
        Point high = low;
        for (const Point corner :
             {Point{rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}}) {
            const Point point = apply(corner);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return Rect::between(low, high);
    }

    /// `inner` followed by this. Nothing is ever sheared: an uneven scale acts along the turned child's own axes.
    Transform around(const Transform& inner) const {
        // A scale of (2, 1) around a child turned by 90 degrees takes the child's (1, 0) to (0,
        // 2); applying the two transforms one after the other would give (0, 1).
        return {apply(inner.offset), {scale.x * inner.scale.x, scale.y * inner.scale.y}, degrees + inner.degrees};
    }

    static Point turned(Point point, double degrees) {
        if (degrees == 0) return point;
        const double radians = degrees * std::numbers::pi / 180;
        return {point.x * std::cos(radians) - point.y * std::sin(radians),
                point.x * std::sin(radians) + point.y * std::cos(radians)};
    }
};

}  // namespace runtime
