#include "widgets/uni_core_text.h"

#include "core/main_param.h"
#include "core/q.h"
#include "widgets/text_item.h"

Uni_core_text::Uni_core_text(int width, int height, std::string_view text1, int fontSize, runtime::Color color,
                             runtime::Align pos)
    : text({width, height * 3 / 2}, text1,
           {.typeface = Text_item::font(main_param::font_main_name),
            .size = fontSize == kDefaultSize ? q::r(kDefaultSize) : fontSize,
            .color = color,
            .align = pos}) {}
