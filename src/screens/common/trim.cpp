/*
 * Dresses rectangles with picture pieces: rails and brackets for windows, caps and tinted strips
 * for cards, a tag and a ribbon for captions. The free functions work in design units, and `Edges`
 * converts the box once and places its pieces in pixels. Later pieces lie over earlier ones, so
 * the frame is added first and its corners last.
 */
#include "screens/common/trim.h"

#include <string>

namespace {

/// The rounded iron has to hide the rectangle's square corners.
constexpr double kOverhang = 3;
constexpr double kRailBreadth = 14;
/// A rail's ends lie under the iron.
constexpr double kRailInset = 10;
constexpr double kBracketSize = 38;
constexpr double kCapSize = 14;
constexpr double kLipHeight = 3;

// A negative `by` grows the box instead. The size shrinks by twice `by`, so the centre stays where
// it was.
Rect inset(const Rect& box, double by) {
    return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

/// Works in pixels, so that the far pieces end exactly where the rectangle does at every scale.
class Edges {
public:
    Edges(Screen& screen, const Rect& box) : screen_(screen), box_(Screen::in_pixels(box)) {}

    // The pieces on the right and at the bottom are measured back from the far edges, so rounding
    // a position cannot open a gap there.
    void add_corners(const std::string& family, double size) {
        const Point piece = Screen::in_pixels(Point{size, size});
        add(family + "_top_left", {box_.x, box_.y, piece.x, piece.y});
        add(family + "_top_right", {right() - piece.x, box_.y, piece.x, piece.y});
        add(family + "_bottom_left", {box_.x, bottom() - piece.y, piece.x, piece.y});
        add(family + "_bottom_right", {right() - piece.x, bottom() - piece.y, piece.x, piece.y});
    }

    void add_rails() {
        const Point breadth = Screen::in_pixels(Point{kRailBreadth, kRailBreadth});
        // One horizontal inset serves both axes. The top and bottom rails use its x and width, the
        // side rails its y and height.
        const Rect span = inset(box_, Screen::in_pixels(Point{kRailInset, 0}).x);
        add("rail_top", {span.x, box_.y, span.width, breadth.y});
        add("rail_bottom", {span.x, bottom() - breadth.y, span.width, breadth.y});
        add("rail_left", {box_.x, span.y, breadth.x, span.height});
        add("rail_right", {right() - breadth.x, span.y, breadth.x, span.height});
    }

private:
    double right() const { return box_.x + box_.width; }
    double bottom() const { return box_.y + box_.height; }

    void add(const std::string& picture, const Rect& pixels) {
        runtime::Bitmap& piece = screen_.add_image(picture).g();
        piece.set_position(pixels.x, pixels.y);
        piece.set_width(pixels.width);
        piece.set_height(pixels.height);
    }

    Screen& screen_;
    Rect box_;
};

}  // namespace

void add_window_trim(Screen& screen, const Rect& box) {
    // A window box of {20, 20, 600, 440} becomes {17, 17, 606, 446}.
    Edges edges(screen, inset(box, -kOverhang));
    // Rails go first, because the brackets must cover their ends: a rail starts 10 units in, under
    // a bracket 38 units wide.
    edges.add_rails();
    edges.add_corners("bracket", kBracketSize);
}

void add_window(Screen& screen, const FrameSettings& frame) {
    screen.add_frame(frame);
    add_window_trim(screen, frame.box);
}

void add_card_trim(Screen& screen, const Rect& box) {
    Edges(screen, box).add_corners("cap", kCapSize);
}

void add_card(Screen& screen, const Rect& box, int border) {
    screen.add_frame({.box = box, .border = border, .fill = colors::kCream, .outline = colors::kDarkTimber});
    // The strips must stay inside the border. A card at y 67, 80 high with a border of 2, has its
    // face from 69 to 145, so the lip starts at 142.
    const Rect face = inset(box, border);
    screen.add_tint({face.x, face.y, face.width, 2}, colors::kWhite, 1);
    screen.add_tint({face.x, face.y + face.height - kLipHeight, face.width, kLipHeight}, colors::kDarkSand, 1);
    add_card_trim(screen, box);
}

void add_number_tag(Screen& card, int number) {
    card.add_image("number_tag");
    card.add_text({.box = {2, 0, 37, 21}, .text = "#" + std::to_string(number), .size = 15, .color = colors::kWhite});
}

void add_ribbon(Screen& screen, Point top, const Wording& caption, int size) {
    // `top` is the middle of the ribbon, so both offsets go left from it: with x 320 the caption's
    // box runs from 220 to 420.
    screen.add_image("ribbon", {top.x - 130, top.y});
    screen.add_text({.box = {top.x - 100, top.y + 1, 200, 34}, .text = caption, .size = size, .color = colors::kWhite});
}
