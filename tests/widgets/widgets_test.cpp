/*
 * Pins down how the basic widgets turn the game's units into pixels and how they react to the
 * pointer. The tests build pictures, texts, frames, panels and buttons on OnStage's stage, some
 * after choosing a screen, and compare bounds, pixels or recorded calls. The scale follows from
 * the screen: 1600 by 960 doubles the units, 1920 by 1080 makes them 2.25 times as large. Fonts
 * and the analytics switch are globals, which the tests set before they build the widget
 * concerned.
 */
#include <gmock/gmock.h>

#include "core/main_param.h"
#include "runtime/sdl/camera.h"
#include "support/on_stage.h"
#include "widgets/assets.h"
#include "widgets/text_item.h"
#include "widgets/uni_button.h"
#include "widgets/uni_image.h"
#include "widgets/uni_quad.h"
#include "widgets/uni_sprite.h"

namespace {

using runtime::Point;
using runtime::Rect;
using runtime::Size;
using testing::ElementsAre;
using Widgets = OnStage;

TEST_F(Widgets, PicturesAreSharedCutToWholePixelsAndUnknownNamesAreEmpty) {
    use_screen(534, 320);
    // The picture is 100 by 100 and the scale 320 / 480, so each side comes to 66.67 and is cut to
    // 66.
    EXPECT_EQ(Assets::get_bitmap_data("ess1")->size(), (Size{66, 66}));
    EXPECT_EQ(Assets::get_bitmap("res5").picture(), Assets::get_bitmap("res5").picture());
    // Names are matched by case: "Mine3" exists, "mine3" does not. An unknown name gives a picture
    // of no width instead of a failure.
    for (const char* name : {"mine3", "chest", "menu_button_hover", ""}) EXPECT_EQ(Assets::get_bitmap(name).width(), 0);
}

TEST_F(Widgets, PictureOfOddSizeIsAsLargeWhicheverVariantIsDrawn) {
    use_screen(1280, 720);
    // The size comes from the plain picture, 200 by 95: 95 * 1.5 = 142.5 is cut to 142, although
    // the x15 variant itself is 143 high. Likewise 95 * 2.25 = 213.75 gives 213 below.
    EXPECT_EQ(Assets::get_bitmap_data("button_dig")->pixels().size, (Size{300, 142}));
    use_screen(1920, 1080);
    EXPECT_EQ(Assets::get_bitmap_data("dig_de")->pixels().size, (Size{450, 213}));
    EXPECT_EQ(Assets::get_bitmap_data("Mine0")->size(), (Size{2592, 1080}));
}

TEST_F(Widgets, ImageIsPlacedInWholeUnitsAndKeepsItsPlaceThroughASwap) {
    use_screen(1600, 960);
    Uni_image image;
    // Cut to 111 before scaling, so the picture starts at pixel 222 and not at 223. The place is
    // set while there is no picture yet and has to outlast the arrival of one.
    image.set_x(111.67);
    image.new_preload_texture("res5");
    EXPECT_EQ(image.x(), 111);
    EXPECT_EQ(image.g().stage_bounds(), (Rect{222, 0, 100, 100}));
}

TEST_F(Widgets, TextTakesTheMainFontATallerFieldAndSizeTwelveAsUnits) {
    use_screen(1600, 960);
    main_param::font_main_name = "Verdana";
    const Uni_core_text twelve(100, 40, "a", 12);
    // 12 is the one size here that is scaled, to 24 on this screen; 13 below stays 13. The field
    // is made half as high again as asked, 60 for 40.
    EXPECT_EQ(twelve.text.format().size, 24);
    EXPECT_EQ(twelve.text.height(), 60);
    EXPECT_EQ(twelve.text.format().typeface, Text_item::font("Verdana"));
    EXPECT_NE(twelve.text.format().typeface, Text_item::font("Cocogoose"));
    EXPECT_EQ(Uni_core_text(100, 40, "a", 13).text.format().size, 13);

    Uni_core_text remade(1, 1, "a", 30);
    EXPECT_EQ(remade.fast_f(100, 40, "b", 12, 0, runtime::Align::Left, 5, 7).stage_bounds(),
              (runtime::Rect{5, 7, 100, 60}));
    EXPECT_EQ(remade.text.format().size, 24);
    // Unlike the constructor and fast_f(), new_size() takes 12 as it is.
    remade.new_size(12);
    EXPECT_EQ(remade.text.format().size, 12);
}

TEST_F(Widgets, TextIsRasterisedAgainOnlyForNewWording) {
    Uni_core_text label(100, 40, "Dig");
    stage.add_child(label.text);
    // Uses up the change made by adding the label, so that the results below tell of the later
    // changes alone.
    stage.update_drawing();
    const auto raster = stage.drawing().strokes().at(0).raster;

    label.text.set_text("Dig");
    EXPECT_FALSE(stage.update_drawing());
    label.set_x(10);
    EXPECT_TRUE(stage.update_drawing());
    // Moving the label changes the drawing but must reuse the raster, which is the costly part.
    EXPECT_EQ(stage.drawing().strokes().at(0).raster, raster);
    label.text.set_text("Sell");
    EXPECT_TRUE(stage.update_drawing());
}

TEST_F(Widgets, BothFontsCoverTheSixLanguages) {
    for (const char* font : {"Cocogoose", "Verdana"}) {
        main_param::font_main_name = font;
        EXPECT_TRUE(Uni_core_text(900, 40, "Ёёжя äöüß ñ¿¡ ãõç œêù l’or").text.has_all_glyphs()) << font;
        // A character outside the fonts shows that has_all_glyphs() can fail at all.
        EXPECT_FALSE(Uni_core_text(900, 40, "鉱").text.has_all_glyphs());
    }
}

TEST_F(Widgets, FrameOfColourZeroIsIron) {
    Uni_quad quad(400, 56, 2, 0, 0xDEC28B);
    stage.add_child(quad.quad1);
    runtime::sdl::Camera camera(stage);
    const runtime::Image& image = camera.shoot();
    // The frame is 2 wide, so in a width of 400 it takes columns 398 and 399 on the right, and 397
    // is the last of the filling. Colour 0 is drawn as 3E475A, not as black.
    EXPECT_EQ(image.at(398, 30), 0xFF3E475A);
    EXPECT_EQ(image.at(397, 30), 0xFFDEC28B);
}

TEST_F(Widgets, PanelRefreshesItsRowsInOrderPastPicturesAndFailures) {
    struct Row final : Uni_sprite {
        explicit Row(std::function<void()> refresh) : refresh(std::move(refresh)) {}
        void update_info() override { refresh(); }
        std::function<void()> refresh;
    };
    std::string log;
    Uni_image backing("card_res");
    Row first([&] { log += "1"; });
    Row broken([] { throw std::runtime_error("broken"); });
    Row last([&] { log += "3"; });
    Uni_sprite panel;
    panel.add_child(backing.g());
    // The backing goes in first and is no Uni_sprite, so the panel has to step over it. The
    // exception from the second row must not keep the third from its turn.
    for (Row* row : {&first, &broken, &last}) panel.add_child(*row);
    panel.update_info_line();
    EXPECT_EQ(log, "13");
}

TEST_F(Widgets, ButtonShowsItsHoverPictureOnlyWithAnalyticsOff) {
    for (const auto& [analytics, hover] : {std::pair{1, "button_200x60"}, {0, "button_200x60_hover"}}) {
        Main::analytics_on = analytics;
        Uni_button button("button_200x60", "button_200x60_hover", "button_200x60_pressed");
        stage.add_child(button.g());
        stage.pointer_move({1, 1});
        // With analytics on, the hover picture is ignored and the normal one stays. The pressed
        // picture shows in both cases.
        EXPECT_EQ(button.g().showing(), Assets::get_bitmap_data(hover));
        stage.pointer_down({1, 1});
        EXPECT_EQ(button.g().showing(), Assets::get_bitmap_data("button_200x60_pressed"));
    }
}

TEST_F(Widgets, ButtonCallsEveryHandlerWithItsNumberOrThePoint) {
    Uni_button button("button_200x60");
    button.set_x(100.9);
    stage.add_child(button.g());
    std::vector<int> calls;
    button.click_up([&] { calls.push_back(-1); });
    button.click_up([&](int number) { calls.push_back(number); });
    button.click_down([&](Point at) { calls.push_back(static_cast<int>(at.x)); });
    // Set after the handlers were added, yet they receive it: the number is read at the click.
    button.nomer = 0;
    tap({130, 5});
    // The press comes before the release, so its handler is first although it was added last. Its
    // point counts from the button, whose x is cut to 100: 130 - 100 = 30. The release handlers
    // follow in the order they were added.
    EXPECT_THAT(calls, ElementsAre(30, -1, 0));
}

TEST_F(Widgets, MaskedButtonAnswersOnlyOnOpaqueBlack) {
    Uni_button button("button_200x60", {}, {}, "button_200x60");
    stage.add_child(button.g());
    // The fourth argument is the mask, here the button's own face. The tap lands inside the
    // button, but the mask isn't black there, so the handler must stay silent.
    button.click_up([] { FAIL() << "the face is not black"; });
    tap({100, 30});
}

TEST_F(Widgets, LabelFollowsTheButtonsSettersButNotItsDisplayObject) {
    Uni_button button("menu_button");
    button.make_text("Play", 34, 0xFFFFFF, 5);
    button.set_x(270);
    button.set_y(400);
    button.g().set_x(0);
    // The label keeps x 270 although the display object went to 0. Its y is 400 plus the 5 given
    // to make_text(), and its height is half as much again as the button's 60. Code that moves or
    // hides a button has to go through the button's own setters, or the label stays behind.
    EXPECT_EQ(button.text().stage_bounds(), (Rect{270, 405, 260, 90}));

    button.g().set_visible(false);
    EXPECT_TRUE(button.text().visible());
    button.set_visible(false);
    EXPECT_FALSE(button.text().visible());
}

}  // namespace
