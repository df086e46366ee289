#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/display_object.h"
#include "runtime/graphics/text_layout.h"

namespace runtime {

/// A text in a box of fixed size, which cuts off what does not fit. It never takes the pointer.
/// The text is laid out only when it is first shown, or asked about, with new wording.
class TextField final : public DisplayObject {
public:
    TextField(Size size, std::string_view text, TextFormat format)
        : size_(size), text_(text), format_(std::move(format)) {}

    const std::string& text() const { return text_; }
    const TextFormat& format() const { return format_; }
    void set_text(std::string_view text);
    void set_format(const TextFormat& format);
    void resize(Size size);

    int text_height() const { return layout()->text_height(); }
    bool fits() const { return layout()->fits(); }
    bool has_all_glyphs() const { return layout()->has_all_glyphs(); }
    /// The part of the field that the lines cover.
    Rect text_bounds() const { return layout()->area(); }

    Rect local_bounds() const override { return Rect::of(size_); }

private:
    void draw(Drawing& drawing, const Placing& placing) const override;
    const std::shared_ptr<const TextLayout>& layout() const;

    template <typename Property, typename Value>
    void change_layout(Property& property, const Value& value);

    Size size_;
    std::string text_;
    TextFormat format_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace runtime
