#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/display/button.h"
#include "widgets/uni_core_text.h"

/// A button made of named pictures, placed in device pixels, with a label if it is given one.
/// Its owner adds g() to the display list, and text() above it.
class Uni_button {
public:
    /// A handler may take `nomer`, or the pointer's place in the button, or nothing.
    using Action = std::function<void()>;
    using NumberedAction = std::function<void(int)>;
    using PointAction = std::function<void(runtime::Point)>;

    /// One name serves every state. Of two, the second shows under the pointer. Of three, the third shows while the
    /// button is pressed. With a `mask`, only that picture's opaque black pixels answer.
    explicit Uni_button(std::string_view texture1, std::string_view texture2 = {}, std::string_view texture3 = {},
                        std::string_view mask = {});
    explicit Uni_button(const runtime::Bitmap::Data& b1, const runtime::Bitmap::Data& b2 = nullptr,
                        const runtime::Bitmap::Data& b3 = nullptr);

    runtime::Button& g() { return button_f_; }
    const runtime::Button& g() const { return button_f_; }

    int x() const { return x_; }
    int y() const { return y_; }
    /// These carry the label along.
    void set_x(double pixels);
    void set_y(double pixels);
    void set_visible(bool visible);

    void click_up(Action action);
    void click_up(NumberedAction action);
    void click_down(Action action);
    void click_down(NumberedAction action);
    void click_down(PointAction action);
    void mouse_move(Action action);
    void mouse_move(PointAction action);

    /// Makes a centred label, `delta_y` pixels below the button's top.
    void make_text(std::string_view text, int size = Uni_core_text::kDefaultSize, runtime::Color color = 0,
                   double delta_y = 0);
    runtime::TextField& text() { return label_.value().text; }

    static constexpr int kNoNumber = -9999;
    int nomer = kNoNumber;

private:
    void listen(runtime::Pointer event, PointAction action);
    bool mask_allows(runtime::Point local) const;

    runtime::Button button_f_;
    std::optional<runtime::Image> mask_;
    std::optional<Uni_core_text> label_;
    double delta_y_ = 0;
    int x_ = 0;
    int y_ = 0;
};
