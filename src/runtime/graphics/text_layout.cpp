/*
 * Breaks a text into lines, shrinks the type while they do not fit and places them, all in the
 * constructor; painting waits for pixels(). break_lines() hands each paragraph to wrap(), which
 * cuts off one line at a time, and fits() judges the outcome. place_lines() then sets each line's
 * left edge and baseline in field coordinates and gathers area_, whose corner paint_lines()
 * subtracts to get into the raster.
 */
#include "runtime/graphics/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace runtime {
namespace {

// In ems. The baseline is placed so that capitals and digits stand in the middle of their line.
constexpr double kLinePitch = 1.2;
constexpr double kBaseline = 0.96;
constexpr double kOverhang = 0.15;

int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

/// Reads the UTF-8 character at `at` and moves past it.
char32_t next_character(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The mask drops the marker bits that give the sequence's length. 0xC3 has two, so 0x7F >> 2 =
    // 0x1F leaves 3, and a following 0xA9 makes it 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x7FU >> std::countl_one(lead));
    while (at < text.size() && (text[at] & 0xC0) == 0x80) character = character << 6 | (text[at++] & 0x3F);
    return character;
}

std::string_view without_trailing_blanks(std::string_view text) {
    // For blanks alone the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, TextFormat format, Size field)
    : format_(std::move(format)), field_(field) {
    if (!format_.typeface || text.empty()) return;
    break_lines(text);
    // At smallest_size the loop ends even if the text still does not fit, and the last breaking
    // stands.
    while (!fits() && format_.smallest_size > 0 && format_.size > format_.smallest_size) {
        --format_.size;
        break_lines(text);
    }
    place_lines();
}

int TextLayout::text_height() const {
    return nearest(static_cast<double>(lines_.size()) * format_.size * kLinePitch);
}

bool TextLayout::has_all_glyphs() const {
    for (const Line& line : lines_) {
        for (std::size_t at = 0; at < line.text.size();) {
            if (!format_.typeface->has_glyph(next_character(line.text, at))) return false;
        }
    }
    return true;
}

int TextLayout::width_of(std::string_view text) const {
    return text.empty() ? 0 : format_.typeface->width_of(std::string(text), format_.size);
}

void TextLayout::break_lines(std::string_view text) {
    lines_.clear();
    split_word_ = false;
    // With `<=`, a text that ends in "\r" gets an empty last line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\r', start), text.size());
        wrap(without_trailing_blanks(text.substr(start, end - start)));
        start = end + 1;
    }
}

void TextLayout::wrap(std::string_view paragraph) {
    // The body runs at least once, so that an empty paragraph still takes up a line.
    do {
        const std::size_t length = longest_start_that_fits(paragraph);
        const std::string_view line = without_trailing_blanks(paragraph.substr(0, length));
        lines_.push_back({std::string(line), width_of(line)});
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    } while (!paragraph.empty());
}

std::size_t TextLayout::longest_start_that_fits(std::string_view text) {
    if (width_of(text) <= room()) return text.size();

    std::size_t best = 0;
    for (std::size_t blank = text.find(' ', 1); blank != std::string_view::npos; blank = text.find(' ', blank + 1)) {
        if (width_of(text.substr(0, blank)) > room()) break;
        best = blank;
    }
    if (best > 0) return best;

    split_word_ = true;
    // The first character is taken even if it is too wide; with a length of 0 wrap() would never
    // come to an end.
    next_character(text, best);
    for (std::size_t end = best; end < text.size(); best = end) {
        next_character(text, end);
        if (width_of(text.substr(0, end)) > room()) break;
    }
    return best;
}

void TextLayout::place_lines() {
    const double pitch = format_.size * kLinePitch;
    const int margin = format_.outline + nearest(format_.size * kOverhang);
    double top = format_.vertical == VerticalAlign::Middle ? std::max(0.0, (field_.height - text_height()) / 2.0) : 0;
    for (Line& line : lines_) {
        const int spare = room() - line.width;
        // In a field 100 wide with an outline of 2, a line of 60 has 96 - 60 = 36 to spare, and
        // centred it starts at 2 + 18 = 20.
        line.left = format_.outline + (format_.align == Align::Left    ? 0
                                       : format_.align == Align::Right ? spare
                                                                       : spare / 2);
        line.baseline = nearest(top + format_.size * kBaseline);
        if (line.width > 0) {
            area_ = area_.united({static_cast<double>(line.left - margin), std::floor(top) - margin,
                                  static_cast<double>(line.width + 2 * margin), std::ceil(pitch) + 2 * margin});
        }
        top += pitch;
    }
    area_ = area_.intersection(Rect::of(field_));
    if (area_.empty()) area_ = {};
}

Image TextLayout::pixels() const {
    Image image(size(), format_.outline > 0 ? format_.outline_color : format_.color);
    // The outline goes first, so that the text itself lies on top of it.
    if (format_.outline > 0) paint_lines(image, format_.outline, format_.outline_color);
    paint_lines(image, 0, format_.color);
    return image;
}

void TextLayout::paint_lines(Image& image, int outline, Color color) const {
    for (const Line& line : lines_) {
        if (line.width == 0) continue;
        const Typeface::Stencil stencil = format_.typeface->stencil(line.text, format_.size, outline);
        paint_through(image, stencil.mask, line.left - stencil.left - static_cast<int>(area_.x),
                      line.baseline - stencil.baseline - static_cast<int>(area_.y), color);
    }
}

}  // namespace runtime
