/*
 * Checks line breaks, fitting, shrinking and alignment with a made-up typeface whose widths can be
 * worked out by hand. Drawing a layout asks the typeface for a stencil of each line that has text,
 * and the typeface notes these lines, which is how the tests see where a text was broken.
 */
#include "runtime/graphics/text_layout.h"

#include <gmock/gmock.h>

namespace {

using namespace runtime;
using testing::ElementsAre;

/// Every character is one em wide, and there is no euro sign.
class SquareLetters final : public Typeface {
public:
    bool has_glyph(char32_t character) override { return character != U'€'; }
    int width_of(const std::string& line, int size) override {
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "три" is
        // six bytes but 30 wide at size 10.
        return size *
               static_cast<int>(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    }
    Stencil stencil(const std::string& line, int size, int /*outline*/) override {
        drawn.push_back(line);
        return {Image({width_of(line, size), size}, 0xFF000000), 0, size};
    }

    std::vector<std::string> drawn;
};

class Typesetting : public testing::Test {
protected:
    std::vector<std::string> lines_of(const TextLayout& layout) {
        layout.pixels();
        return std::exchange(letters->drawn, {});
    }

    std::shared_ptr<SquareLetters> letters = std::make_shared<SquareLetters>();
    TextFormat format{.typeface = letters, .size = 10};
};

TEST_F(Typesetting, BreaksBetweenWordsAndAtReturns) {
    // "one two" is exactly 70 wide and still fits. The second return leaves an empty line, which
    // is not drawn but counts towards the height of 48.
    const TextLayout layout("one two три \r\rfour", format, {70, 48});
    EXPECT_THAT(lines_of(layout), ElementsAre("one two", "три", "four"));
    EXPECT_EQ(layout.text_height(), 48);
    EXPECT_TRUE(layout.fits());
}

TEST_F(Typesetting, TellsWhenATextIsCutOffSplitOrLacksAGlyph) {
    const TextLayout too_tall("one two", format, {40, 20});
    EXPECT_FALSE(too_tall.fits());
    EXPECT_EQ(too_tall.area().bottom(), 20);

    // Six letters need 60 and there is no space to break at, so the word is split after the four
    // that fit into 40.
    const TextLayout too_wide("шахтёр", format, {40, 100});
    EXPECT_FALSE(too_wide.fits());
    EXPECT_THAT(lines_of(too_wide), ElementsAre("шахт", "ёр"));

    EXPECT_TRUE(too_wide.has_all_glyphs());
    EXPECT_FALSE(TextLayout("5 €", format, {40, 100}).has_all_glyphs());
}

TEST_F(Typesetting, ShrinksNoFurtherThanItMay) {
    format.smallest_size = 8;
    // At size 8 five letters take exactly 40, while six take 48.
    EXPECT_TRUE(TextLayout("miner", format, {40, 100}).fits());
    EXPECT_FALSE(TextLayout("miners", format, {40, 100}).fits());
}

TEST_F(Typesetting, AlignsLines) {
    for (const auto& [align, left] : {std::pair{Align::Left, 0}, {Align::Centre, 40}, {Align::Right, 80}}) {
        format.align = align;
        const TextLayout layout("ab", format, {100, 20});
        const Image image = layout.pixels();
        int first_inked = 0;
        while (image.at(first_inked, 5) >> 24 == 0) ++first_inked;
        // The drawn area need not begin at the edge of the box, so its offset is added. "ab" is 20
        // wide, which leaves 80 of 100 to share out.
        EXPECT_EQ(layout.area().x + first_inked, left);
    }
}

}  // namespace
