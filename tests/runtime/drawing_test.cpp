/*
 * Checks the display tree from change detection to finished pixels. Shapes are placed in
 * containers on a Stage; update_drawing tells whether the visible result differs from the last
 * one, and Camera renders the stage into an Image whose pixels are compared. The last test covers
 * resampled on its own.
 */
#include <gtest/gtest.h>

#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/sdl/camera.h"

namespace {

using namespace runtime;

class Drawing : public testing::Test {
protected:
    Drawing() {
        square.set_fills({{{0, 0, 10, 10}, 0xFF0000}});
        panel.add_child(square);
        stage.add_child(panel);
        // This first call takes in the newly built tree, so a test starts with nothing left to
        // draw.
        EXPECT_TRUE(stage.update_drawing());
    }

    Stage stage{{40, 40}};
    Container panel;
    Shape square;
};

TEST_F(Drawing, OnlyAVisibleChangeAsksForAFrame) {
    EXPECT_FALSE(stage.update_drawing());

    square.set_x(0);
    square.set_fills({{{0, 0, 10, 10}, 0xFF0000}});
    EXPECT_FALSE(stage.update_drawing()) << "set to what it was";

    square.set_visible(false);
    square.set_visible(true);
    EXPECT_FALSE(stage.update_drawing()) << "changed and changed back";

    panel.set_visible(false);
    EXPECT_TRUE(stage.update_drawing());
    square.set_x(100);
    EXPECT_FALSE(stage.update_drawing()) << "changed while hidden";

    panel.set_visible(true);
    // The panel is shown again, but its square lies beyond the 40-wide stage, so the picture is as
    // empty as before.
    square.set_x(200);
    EXPECT_FALSE(stage.update_drawing()) << "off the screen";

    square.set_x(5);
    EXPECT_TRUE(stage.update_drawing());
}

TEST_F(Drawing, AlphaMultipliesDownTheTreeAndClipsCut) {
    panel.set_position(10, 10);
    panel.set_clip({0, 0, 5, 10});
    panel.set_alpha(0.5);
    square.set_alpha(0.5);
    sdl::Camera camera(stage);
    const Image& image = camera.shoot();
    // 255 x 0.5 x 0.5 is about 64. The square reaches x = 19, but the clip ends the panel at x =
    // 14, so 15 is black.
    EXPECT_NEAR((image.at(14, 19) >> 16) & 0xFF, 64, 1);
    EXPECT_EQ(image.at(15, 19), 0xFF000000);
    EXPECT_EQ(image.at(9, 10), 0xFF000000);
}

TEST_F(Drawing, RotationIsClockwiseAboutTheOrigin) {
    panel.set_position(20, 20);
    panel.set_rotation(90);
    sdl::Camera camera(stage);
    const Image& image = camera.shoot();
    // With y pointing down, a clockwise quarter turn moves the square from x 20 to 30 over to x 10
    // to 20. The point (25, 25) would be red without it.
    EXPECT_EQ(image.at(15, 25), 0xFFFF0000);
    EXPECT_EQ(image.at(25, 25), 0xFF000000);
}

TEST(Painting, LeavingOutWhatAPanelHidesChangesNoPixel) {
    /// Blue, and opaque but for a half-transparent rim.
    struct Panel final : Raster {
        Size size() const override { return {200, 200}; }
        Image pixels() const override {
            Image image(size(), 0x800000FF);
            for (int y = 5; y < 195; ++y) std::fill_n(&image.at(5, y), 190, 0xFF0000FF);
            return image;
        }
    };
    struct Shown final : DisplayObject {
        Rect local_bounds() const override { return Rect::of(panel->size()); }
        // The qualifier is needed because plain Drawing means the test fixture in this namespace.
        void draw(runtime::Drawing& drawing, const Placing& placing) const override {
            drawing.add(panel, 0, local_bounds(), placing);
        }
        std::shared_ptr<Panel> panel = std::make_shared<Panel>();
    };
    Stage stage({300, 300});
    Shape ground;
    ground.set_fills({{{0, 0, 300, 300}, 0xFF0000}});
    Shown panel;
    panel.set_position(50, 40);
    Shape label;
    label.set_fills({{{100, 100, 10, 10}, 0x00FF00}});
    for (DisplayObject* thing : std::initializer_list<DisplayObject*>{&ground, &panel, &label}) stage.add_child(*thing);

    sdl::Camera camera(stage);
    const Image& image = camera.shoot();
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            const Point at{static_cast<double>(x), static_cast<double>(y)};
            // Under the opaque part no red is left, under the rim about half, and elsewhere all of
            // it. The green label also has no red, so it needs no case.
            const int red = Rect{55, 45, 190, 190}.contains(at) ? 0 : Rect{50, 40, 200, 200}.contains(at) ? 127 : 255;
            ASSERT_NEAR(image.at(x, y) >> 16 & 0xFF, red, 2) << x << ", " << y;
        }
    }
    EXPECT_EQ(image.at(105, 105), 0xFF00FF00);
    EXPECT_EQ(image.at(95, 105), 0xFF0000FF);
}

TEST(Resampling, LeavesNoDarkFringe) {
    Image white_dot({8, 8});
    white_dot.at(3, 3) = white_dot.at(4, 3) = white_dot.at(3, 4) = white_dot.at(4, 4) = 0xFFFFFFFF;
    for (const int side : {5, 8, 18}) {
        const Image image = resampled(white_dot, {side, side});
        int soft_pixels = 0;
        for (int x = 1; x < side; ++x) {
            const std::uint32_t pixel = image.at(x, side / 2);
            soft_pixels += pixel >> 24 > 0 && pixel >> 24 < 255;
            if (pixel >> 24 > 0) {
                EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFU);
                // The colour must be white even where alpha is 0. At side 8, column 3 is opaque
                // and column 2 is clear, yet column 2 must hold white too.
                EXPECT_EQ(image.at(x - 1, side / 2) & 0xFFFFFF, 0xFFFFFFU)
                    << "a neighbour would darken it when stretched";
            }
        }
        // At side 8 the size is unchanged, so no edge pixel may turn partly transparent.
        EXPECT_EQ(soft_pixels > 0, side != 8);
    }
}

}  // namespace
