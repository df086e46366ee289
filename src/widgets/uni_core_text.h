#pragma once

#include <string_view>

#include "runtime/display/text_field.h"

/// A text in the language's main font, placed and sized in device pixels. Its field is half as high again as asked.
class Uni_core_text {
public:
    /// This one font size is taken as design units.
    static constexpr int kDefaultSize = 12;

    Uni_core_text(int width, int height, std::string_view text1, int fontSize = kDefaultSize, runtime::Color color = 0,
                  runtime::Align pos = runtime::Align::Centre);

    /// Makes the text anew by the same rules, at (`x`, `y`).
    runtime::TextField& fast_f(int width, int height, std::string_view text1, int fontSize = kDefaultSize,
                               runtime::Color color = 0, runtime::Align pos = runtime::Align::Centre, int x = 0,
                               int y = 0);
    /// In device pixels, whatever the number.
    void new_size(int pixels);

    int x() const { return x_; }
    int y() const { return y_; }
    void set_x(double pixels) { text.set_x(x_ = runtime::to_int(pixels)); }
    void set_y(double pixels) { text.set_y(y_ = runtime::to_int(pixels)); }

    runtime::TextField text;

private:
    int x_ = 0;
    int y_ = 0;
};
