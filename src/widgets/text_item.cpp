/*
 * Loads both embedded typefaces on the first call and hands out the same two from then on; a name
 * other than Verdana, even an unknown one, gets the heavy face.
 */
#include "widgets/text_item.h"

#include "runtime/device.h"

namespace Text_item {
namespace {

std::shared_ptr<runtime::Typeface> load(std::string_view path) {
    return runtime::device().graphics().load_typeface(runtime::embedded_file(path));
}

}  // namespace

std::shared_ptr<runtime::Typeface> font(std::string_view name) {
    static const auto heavy = load("fonts/heavy.ttf");
    static const auto plain = load("fonts/plain.ttf");
    return name == Verdana ? plain : heavy;
}

}  // namespace Text_item
