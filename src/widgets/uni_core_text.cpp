/*
 * Gives the constructor and fast_f the same rules for field height, font and size. The main font's
 * name is read whenever a format is built, so the language must be chosen before the texts are
 * made.
 */
#include "widgets/uni_core_text.h"

#include "core/main_param.h"
#include "core/q.h"
#include "widgets/text_item.h"

namespace {

runtime::Size field_size(int width, int height) {
    // Multiplying first keeps the half: a height of 25 gives 75 / 2 = 37, while 3 / 2 taken first
    // would leave 25.
    return {width, height * 3 / 2};
}

runtime::TextFormat main_format(int size, runtime::Color color, runtime::Align align) {
    return {.typeface = Text_item::font(main_param::font_main_name),
            .size = size == Uni_core_text::kDefaultSize ? q::r(size) : size,
            .color = color,
            .align = align};
}

}  // namespace

Uni_core_text::Uni_core_text(int width, int height, std::string_view text1, int fontSize, runtime::Color color,
                             runtime::Align pos)
    : text(field_size(width, height), text1, main_format(fontSize, color, pos)) {}

runtime::TextField& Uni_core_text::fast_f(int width, int height, std::string_view text1, int fontSize,
                                          runtime::Color color, runtime::Align pos, int x, int y) {
    text.resize(field_size(width, height));
    text.set_text(text1);
    text.set_format(main_format(fontSize, color, pos));
    set_x(x);
    set_y(y);
    return text;
}

void Uni_core_text::new_size(int pixels) {
    // Working on a copy of the current format keeps typeface, colour and alignment. Bypassing
    // main_format means that 12 stays 12 here.
    runtime::TextFormat format = text.format();
    format.size = pixels;
    text.set_format(format);
}
