/*
 * Keeps the laid-out text as a cache: the setters drop it through one shared helper, and drawing
 * or measuring builds it again on demand.
 */
#include "runtime/display/text_field.h"

#include "runtime/display/drawing.h"

namespace runtime {

template <typename Property, typename Value>
void TextField::change_layout(Property& property, const Value& value) {
    // An equal value leaves before the reset, so setting the same text in every frame costs no new
    // layout.
    if (property == value) return;
    property = value;
    layout_.reset();
    changed();
}

void TextField::set_text(std::string_view text) {
    change_layout(text_, text);
}

void TextField::set_format(const TextFormat& format) {
    change_layout(format_, format);
}

void TextField::resize(Size size) {
    change_layout(size_, size);
}

const std::shared_ptr<const TextLayout>& TextField::layout() const {
    if (!layout_) layout_ = std::make_shared<const TextLayout>(text_, format_, size_);
    return layout_;
}

void TextField::draw(Drawing& drawing, const Placing& placing) const {
    // The clip is tested before layout() is called, so a field outside it is not laid out just to
    // be skipped.
    if (text_.empty() || placing.transform.apply(local_bounds()).intersection(placing.clip).empty()) return;
    drawing.add(layout(), 0, layout()->area(), placing);
}

}  // namespace runtime
