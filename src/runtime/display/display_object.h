#pragma once

#include <string>

#include "runtime/geometry.h"

namespace runtime {

class Container;
class Drawing;
class Stage;
struct Placing;

/// Anything on the display list. Lengths are device pixels in the parent's coordinates.
/// Setting a property to a new value marks the stage for redrawing, unless the object is hidden.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    /// Leaves its container and ends its tweens.
    virtual ~DisplayObject();

    double x() const { return transform_.offset.x; }
    double y() const { return transform_.offset.y; }
    double scale_x() const { return transform_.scale.x; }
    double scale_y() const { return transform_.scale.y; }
    /// Degrees, clockwise about the object's origin.
    double rotation() const { return transform_.degrees; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    double width() const { return local_bounds().width * scale_x(); }
    double height() const { return local_bounds().height * scale_y(); }

    void set_x(double x) { change(transform_.offset.x, x); }
    void set_y(double y) { change(transform_.offset.y, y); }
    void set_position(double x, double y) { change(transform_.offset, Point{x, y}); }
    void set_scale_x(double scale) { change(transform_.scale.x, scale); }
    void set_scale_y(double scale) { change(transform_.scale.y, scale); }
    void set_rotation(double degrees) { change(transform_.degrees, degrees); }
    void set_alpha(double alpha) { change(alpha_, alpha); }
    void set_visible(bool visible);
    /// These scale the object to that size.
    void set_width(double width);
    void set_height(double height);

    /// What the object covers, in its own coordinates.
    virtual Rect local_bounds() const = 0;
    Rect stage_bounds() const { return to_stage().apply(local_bounds()); }
    Transform to_stage() const;
    Point to_local(Point on_stage) const { return to_stage().invert(on_stage); }

    Container* parent() const { return parent_; }
    /// None while the object is not on one.
    Stage* stage() const { return stage_; }
    /// On a stage, and visible together with every container above it.
    bool shown() const;

    /// The name of the picture that it shows, by which tests and tools know it.
    std::string name;

protected:
    template <typename Value>
    void change(Value& property, const Value& value) {
        if (property == value) return;
        property = value;
        changed();
    }
    void changed() const;

    virtual void draw(Drawing& drawing, const Placing& placing) const = 0;
    virtual void enter(Stage* stage);
    /// Runs each time the object comes onto a stage.
    virtual void added_to_stage() {}

private:
    friend class Container;
    friend class Stage;

    Transform transform_;
    double alpha_ = 1;
    bool visible_ = true;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

}  // namespace runtime
