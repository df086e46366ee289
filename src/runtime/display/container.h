#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/signal.h"

namespace runtime {

/// Down, Up, Move and Click go to their target and then to each container above it.
/// RollOver and RollOut go to each object that the pointer enters or leaves, counting all that it holds.
enum class Pointer { Down, Up, Move, Click, RollOver, RollOut };

/// An object that can be the pointer's target: a container or a button.
class Interactive : public DisplayObject {
public:
    /// The listener gets the pointer's place on the stage.
    void on(Pointer event, std::function<void(Point)> listener);
    void on(Pointer event, std::function<void()> listener);

    /// The pointer's target at this point of the object's own coordinates, if there is one.
    virtual Interactive* target_at(Point local) = 0;

    /// When false, neither this nor anything in it takes the pointer.
    bool takes_pointer = true;

protected:
    virtual void show_pointer(bool /*over*/, bool /*pressed*/) {}

private:
    friend class Stage;
    void emit(Pointer event, Point on_stage) const;

    using Signals = std::array<Signal<Point>, static_cast<std::size_t>(Pointer::RollOut) + 1>;
    std::unique_ptr<Signals> signals_;
};

/// Holds other objects, each drawn above those added before it. It does not own them.
///
/// A button or container in it that is under the pointer wins over its pictures and shapes, even those that lie
/// above. Failing that, a picture or shape under the pointer makes the container itself the target.
class Container : public Interactive {
public:
    ~Container() override;

    /// Puts the child on top, taking it from wherever it was.
    void add_child(DisplayObject& child);
    void remove_child(DisplayObject& child);
    const std::vector<DisplayObject*>& children() const { return children_; }

    /// Nothing outside this rectangle of the container's own coordinates is drawn or takes the pointer.
    void set_clip(const Rect& clip) { change(clip_, std::optional(clip)); }
    const std::optional<Rect>& clip() const { return clip_; }

    Rect local_bounds() const override;
    Interactive* target_at(Point local) override;

protected:
    void draw(Drawing& drawing, const Placing& placing) const override;
    void enter(Stage* stage) override;

private:
    std::vector<DisplayObject*> children_;
    std::optional<Rect> clip_;
};

}  // namespace runtime
