#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/common/style.h"
#include "widgets/tap_area.h"
#include "widgets/uni_button.h"
#include "widgets/uni_image.h"
#include "widgets/uni_quad.h"
#include "widgets/uni_sprite.h"

class LabelledButton;

using Action = std::function<void()>;

/// A text in a box. One that is too long for the box is set smaller, down to two thirds of `size`.
struct TextSettings {
    Rect box;
    Wording text;
    int size = 16;
    Color color = colors::kBlack;
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// A dark edge round the letters, for a light text on a picture.
    bool outlined = false;
};

struct ButtonSettings {
    ButtonLook look;
    Point at;
    Wording label;
    /// 0 for the look's own.
    int label_size = 0;
    Action on_click;
};

struct FrameSettings {
    Rect box;
    int border = 2;
    Color fill = Uni_quad::kStone;
    Color outline = Uni_quad::kIron;
};

/// The base of every tab, popup, list and row: a container that lays itself out in design units, the first time it
/// comes onto the stage, and owns what it adds. Each thing added lies above those before it.
class Screen : public Uni_sprite {
public:
    ~Screen() override;

    /// Moves the screen's origin within its parent.
    void place(Point at);

    Uni_image& add_image(std::string_view picture, Point at = {});
    /// Stretched to the box.
    Uni_image& add_image_in(std::string_view picture, const Rect& box);
    runtime::TextField& add_text(const TextSettings& settings);
    LabelledButton& add_button(const ButtonSettings& settings);
    Uni_quad& add_frame(const FrameSettings& settings);
    runtime::Shape& add_tint(const Rect& box, Color color, double opacity);
    /// Unseen. Without an action it only keeps taps from what lies beneath.
    TapArea& add_tap_area(const Rect& box, Action on_tap = {});
    /// Darkens the whole screen, wherever this screen lies, and takes every tap on it.
    TapArea& add_veil(Action on_tap = {}, double fill_opacity = 0.7);

    /// Makes a screen or any other display object at `at`, and adds it.
    template <typename Child = Screen, typename... Arguments>
    Child& add(Point at, Arguments&&... arguments) {
        return add_at(in_pixels(at), keep<Child>(std::forward<Arguments>(arguments)...));
    }

    /// Likewise, but not shown yet.
    template <typename Child = Screen, typename... Arguments>
    Child& add_hidden(Point at, Arguments&&... arguments) {
        Child& child = keep<Child>(std::forward<Arguments>(arguments)...);
        child.set_visible(false);
        return add_at(in_pixels(at), child);
    }

    /// Makes something that lives as long as this screen, without adding it to the display list.
    template <typename Thing, typename... Arguments>
    Thing& keep(Arguments&&... arguments) {
        auto thing = std::make_shared<Thing>(std::forward<Arguments>(arguments)...);
        owned_.push_back(thing);
        return *thing;
    }

    /// Adds a child whose origin is given in device pixels.
    template <typename Child>
    Child& add_at(Point pixels, Child& child) {
        child.set_position(pixels.x, pixels.y);
        add_child(child);
        return child;
    }

    static Point in_pixels(Point units);
    static Rect in_pixels(const Rect& units);

protected:
    /// Builds the contents. The screen has its place on the stage by now.
    virtual void InitScreen() {}

private:
    void added_to_stage() final;

    bool built_ = false;
    std::vector<std::shared_ptr<void>> owned_;
};

/// A picture button with a white label in the middle of its face. They move, fade and hide as one.
class LabelledButton final : public Screen {
public:
    explicit LabelledButton(const ButtonSettings& settings);

    void set_label(const Wording& label) { label_->set_text(label.value); }
    runtime::TextField& label() { return *label_; }
    Uni_button& button() { return *button_; }

private:
    Uni_button* button_;
    runtime::TextField* label_;
};
