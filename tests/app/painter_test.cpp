/*
 * Paints a stack of translucent layers through the real painter onto a surface in memory and
 * compares single pixels with blending worked out by hand. `fill` records the layers in a drawing,
 * `Canvas` paints them and reads them back, and `Mix` applies the same layers one at a time in
 * floating point. The two must agree however the painter chooses to combine the veils.
 */
#include "runtime/sdl/painter.h"

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace {

using runtime::Color;
using runtime::Rect;

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr double kVeil = 0.49;
constexpr Color kGrey = 0xC0C0C0;

/// A software renderer's surface, whose pixels can be read back.
class Canvas {
public:
    // The renderer draws into the surface, so the surface is declared first and outlives the
    // painter.
    Canvas()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          painter_(runtime::sdl::RendererHandle(SDL_CreateSoftwareRenderer(surface_.get()))) {}

    void paint(const runtime::Drawing& drawing) {
        painter_.paint(drawing, kGrey);
        // SDL may hold drawing commands back; presenting sends them to the surface before `at`
        // reads it.
        SDL_RenderPresent(painter_.renderer());
    }

    Color at(int x, int y) const {
        // `pitch` counts bytes, so the row is found in bytes before the pointer is read as 32-bit
        // pixels.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }

private:
    runtime::sdl::SurfaceHandle surface_;
    runtime::sdl::Painter painter_;
};

void fill(runtime::Drawing& drawing, Color color, const Rect& area, double alpha) {
    drawing.add(nullptr, color, area, {.alpha = alpha, .clip = {0, 0, kWidth, kHeight}});
}

/// Channels of `under` after a layer of `color` at `alpha`.
struct Mix {
    double red, green, blue;
    Mix over(Color color, double alpha) const {
        const auto blend = [&](double below, int shift) {
            return ((color >> shift) & 0xFF) * alpha + below * (1 - alpha);
        };
        return {blend(red, 16), blend(green, 8), blend(blue, 0)};
    }
};

void expect_near(Color seen, const Mix& expected, const char* where) {
    const auto channel = [&](int shift) { return static_cast<double>((seen >> shift) & 0xFF); };
    // The tolerance of 2 allows for rounding to whole channel values at each layer.
    EXPECT_NEAR(channel(16), expected.red, 2) << where;
    EXPECT_NEAR(channel(8), expected.green, 2) << where;
    EXPECT_NEAR(channel(0), expected.blue, 2) << where;
}

TEST(Painter, StackedVeilsDarkenAsIfEachWerePaintedInTurn) {
    // Three veils over the whole canvas, as three stacked popups lay them, with a panel between the first two and a
    // small translucent mark between the last two.
    const double veil = std::round(kVeil * 255) / 255;
    runtime::Drawing drawing;
    fill(drawing, 0, {0, 0, kWidth, kHeight}, kVeil);
    fill(drawing, 0xFFFFFF, {100, 50, 200, 150}, 1);
    fill(drawing, 0, {0, 0, kWidth, kHeight}, kVeil);
    fill(drawing, 0xFF0000, {300, 220, 60, 60}, 0.5);
    fill(drawing, 0, {0, 0, kWidth, kHeight}, kVeil);
    Canvas canvas;
    canvas.paint(drawing);

    const Mix grey{192, 192, 192};
    const Mix white{255, 255, 255};
    const double mark = std::round(0.5 * 255) / 255;
    expect_near(canvas.at(20, 20), grey.over(0, veil).over(0, veil).over(0, veil), "beside everything");
    // The opaque panel hides the first veil, so two count here: 255 falls to about 66.
    expect_near(canvas.at(150, 100), white.over(0, veil).over(0, veil), "on the panel");
    expect_near(canvas.at(330, 250), grey.over(0, veil).over(0, veil).over(0xFF0000, mark).over(0, veil),
                "on the mark");
}

}  // namespace
