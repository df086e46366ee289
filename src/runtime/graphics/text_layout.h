#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/graphics/graphics.h"
#include "runtime/graphics/raster.h"

namespace runtime {

enum class Align { Centre, Left, Right };
enum class VerticalAlign { Middle, Top };

/// How a text is set. Lengths are pixels.
struct TextFormat {
    std::shared_ptr<Typeface> typeface;
    int size = 12;
    Color color = 0;
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Top;
    /// When above 0, a text that does not fit at `size` is set smaller, down to this.
    int smallest_size = 0;
    int outline = 0;
    Color outline_color = 0;

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines for a field: at "\r", and between words at the field's width.
/// Its raster is the part of the field that the lines cover.
class TextLayout final : public Raster {
public:
    TextLayout(std::string_view text, TextFormat format, Size field);

    /// Where the raster lies in the field.
    const Rect& area() const { return area_; }
    /// The height of all the lines, also of those that the field cuts off.
    int text_height() const;
    /// False when lines are cut off or a word had to be split.
    bool fits() const { return !split_word_ && text_height() <= field_.height; }
    bool has_all_glyphs() const;

    Size size() const override { return {static_cast<int>(area_.width), static_cast<int>(area_.height)}; }
    Image pixels() const override;

private:
    struct Line {
        std::string text;
        int width = 0;
        int left = 0;
        int baseline = 0;
    };

    void break_lines(std::string_view text);
    void wrap(std::string_view paragraph);
    std::size_t longest_start_that_fits(std::string_view text);
    void place_lines();
    int width_of(std::string_view text) const;
    int room() const { return field_.width - 2 * format_.outline; }
    void paint_lines(Image& image, int outline, Color color) const;

    TextFormat format_;
    Size field_;
    std::vector<Line> lines_;
    bool split_word_ = false;
    Rect area_;
};

}  // namespace runtime
