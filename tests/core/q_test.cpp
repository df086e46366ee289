/*
 * Pins down how design units become device pixels and how numbers become text. The geometry tests
 * set a screen size, run the game's own set-up and compare the resulting globals with tabulated
 * values. The text tests are tables too, with rows chosen at the edges where the number of
 * decimals, the suffix or the rounding direction changes.
 */
#include "core/q.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/shell.h"
#include "runtime/arithmetic.h"

namespace {

// Layout and scale live in globals that nothing restores, so a test that depends on them has to
// call this first.
void use_screen(int width, int height) {
    Main::wid = width;
    Main::hei = height;
    Main::Resize();
    q::init();
}

TEST(Geometry, FitsTheCanvasToEachScreen) {
    struct Row {
        int width, height, layout;
        double scale;
        int x640, x800;
        const char* tier;
        int five, three_eighty;
    };
    // The scale is design units per device pixel: 480 / 1080 gives 0.444444, while at 1200 x 1000
    // the width is tighter and gives 640 / 1200. `x640` and `x800` are the margins in pixels
    // beside a layout of that width, cut towards zero: at 1920 wide, 800 units take 1800 pixels
    // and leave 60 on either side. A negative margin means that the layout is wider than the
    // screen. The rows 1566 and 1567 stand on both sides of the switch from the 640 to the 800
    // layout.
    const Row rows[] = {
        {1200, 1000, 640, 0.533333, 0, -150, "x20", 9, 713},   {800, 600, 640, 0.8, 0, -100, "x15", 6, 475},
        {960, 640, 640, 0.75, 53, -53, "x15", 7, 507},         {1565, 1000, 640, 0.48, 115, -50, "x20", 10, 792},
        {1566, 1000, 640, 0.48, 116, -50, "x20", 10, 792},     {1567, 1000, 800, 0.48, 116, -49, "x20", 10, 792},
        {1280, 800, 800, 0.6, 106, -26, "x20", 8, 633},        {800, 480, 800, 1, 80, 0, "x10", 5, 380},
        {1000, 600, 800, 0.8, 100, 0, "x15", 6, 475},          {1280, 720, 800, 0.666667, 160, 40, "x15", 8, 570},
        {1920, 1080, 800, 0.444444, 240, 60, "x20", 11, 855},  {2400, 1080, 800, 0.444444, 480, 300, "x20", 11, 855},
        {2560, 1440, 800, 0.333333, 320, 80, "x20", 15, 1140},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << " x " << row.height);
        use_screen(row.width, row.height);
        EXPECT_EQ(Main::vid_width, row.layout);
        EXPECT_NEAR(Main::scale, row.scale, 1e-6);
        EXPECT_EQ(Main::x640, row.x640);
        EXPECT_EQ(Main::x800, row.x800);
        EXPECT_EQ(q::sc_image, row.tier);
        EXPECT_EQ(q::r(5), row.five);
        EXPECT_EQ(q::r(380), row.three_eighty);
    }
}

// At this size a unit is 2.25 pixels. 2.9 is first cut to 2, then 4.5 goes up to 5; -4.5 goes up
// to -4, not away from zero.
TEST(Geometry, CutsUnitsAndSendsHalfPixelsUp) {
    use_screen(1920, 1080);
    EXPECT_EQ(q::r(2), 5);
    EXPECT_EQ(q::r(2.9), 5);
    EXPECT_EQ(q::r(-2), -4);
    EXPECT_EQ(q::r(30), 68);
    EXPECT_EQ(q::r(800), 1800);
}

TEST(Numbers, BecomeIntsWhateverTheyAre) {
    EXPECT_EQ(runtime::to_int(-2.9), -2);
    EXPECT_EQ(runtime::to_int(NAN), 0);
    EXPECT_EQ(runtime::to_int(1e300), 2147483647);
    // The smallest int is written as a difference because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    EXPECT_EQ(runtime::to_int(-INFINITY), -2147483647 - 1);
}

// The form is picked from the value before rounding, so 9.96 keeps its one decimal as "10.0" and
// 999,999 stays in thousands as "1000.0K". Whole values, and exact multiples of a suffix, drop
// their decimals: 10,000 is "10K" but 10,001 is "10.0K". 1005 gives "1.00K" because the double
// nearest 1.005 lies just below the half, while 1.125 is exact and goes up. From 1e12 on the text
// is in exponent form, and a negative amount shows as "0".
TEST(NumberTexts, ShortenMoney) {
    const std::vector<std::pair<double, std::string>> rows{{0, "0"},
                                                           {0.05, "0.050"},
                                                           {0.5, "0.50"},
                                                           {0.999, "1.00"},
                                                           {7, "7"},
                                                           {1.5, "1.5"},
                                                           {9.96, "10.0"},
                                                           {10.5, "11"},
                                                           {999.5, "1000"},
                                                           {1000, "1K"},
                                                           {1005, "1.00K"},
                                                           {1125, "1.13K"},
                                                           {1500, "1.50K"},
                                                           {9999, "10.00K"},
                                                           {10'000, "10K"},
                                                           {10'001, "10.0K"},
                                                           {12'250, "12.3K"},
                                                           {15'500, "15.5K"},
                                                           {999'999, "1000.0K"},
                                                           {1e6, "1M"},
                                                           {1'234'567, "1.23M"},
                                                           {12'345'678, "12.3M"},
                                                           {2e9, "2B"},
                                                           {2.5e9, "2.50B"},
                                                           {15e9, "15B"},
                                                           {123'456'789'012, "123.5B"},
                                                           {999'990'000'000, "1000.0B"},
                                                           {1e12, "1.00e+12"},
                                                           {1.125e12, "1.13e+12"},
                                                           {9.996e14, "1.00e+15"},
                                                           {1e100, "1.00e+100"},
                                                           {-5, "0"},
                                                           {-0.0, "0"},
                                                           {NAN, "NaN"},
                                                           {INFINITY, "Infinity"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(q::get_string_many(value), text);
}

// Halves go towards positive infinity, so 2.5 gives "3" but -2.5 gives "-2", and a result of zero
// carries no minus sign. The large rows catch an implementation that multiplies first:
// 8,796,093,022,208.0625 times 1000 ends in 062.5, but doubles of that size are 1 apart, so the
// half would be lost before it could be rounded.
TEST(NumberTexts, FixedSendsExactHalvesUpAtAnySizeAndSign) {
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    const std::vector<Row> rows{{2.5, 0, "3"},
                                {99.5, 0, "100"},
                                {9.75, 1, "9.8"},
                                {0.9375, 3, "0.938"},
                                {2.675, 2, "2.67"},  // the double lies just below the half
                                {8'796'093'022'208.0625, 3, "8796093022208.063"},
                                {562'949'953'421'312.25, 1, "562949953421312.3"},
                                {4'503'599'627'370'495.5, 0, "4503599627370496"},
                                {1e20, 1, "100000000000000000000.0"},
                                {-2.5, 0, "-2"},
                                {-1.25, 1, "-1.2"},
                                {-8'796'093'022'208.0625, 3, "-8796093022208.062"},
                                {-0.5, 0, "0"},
                                {-0.04, 1, "0.0"}};
    for (const Row& row : rows) EXPECT_EQ(q::fixed(row.value, row.decimals), row.text) << row.value;
}

// Unlike money, a round thousand keeps its decimal, as "1.0K". From 10,000 on there are no
// decimals, so 15,500 rounds up to "16K"; 9,999 is still below that limit and gives "10.0K".
TEST(NumberTexts, ShortenRuneCounts) {
    const std::vector<std::pair<double, std::string>> rows{{2.5, "2.5"},    {999, "999"},     {1000, "1.0K"},
                                                           {1250, "1.3K"},  {9999, "10.0K"},  {10'000, "10K"},
                                                           {15'500, "16K"}, {123'456, "123K"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(q::get_kilo(value), text);
}

}  // namespace
