#pragma once

#include <string>
#include <string_view>

#include "runtime/graphics/text_layout.h"
#include "texts/translater.h"

// Screens are laid out in design units; pixels appear only where the layout meets the widgets.
using runtime::Align;
using runtime::Color;
using runtime::Point;
using runtime::Rect;
using runtime::VerticalAlign;
using Translater::text;

namespace colors {
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kOutline = 0x2B1D14;
inline constexpr Color kCream = 0xFFF8E3;
inline constexpr Color kParchment = 0xF6E7C1;
inline constexpr Color kSand = 0xEDCC7E;
inline constexpr Color kDarkSand = 0xDEC28B;
inline constexpr Color kTimber = 0x8A5A2B;
inline constexpr Color kDarkTimber = 0x5E3B1A;
inline constexpr Color kGo = 0x29BD48;
inline constexpr Color kRefusal = 0xC8402F;
inline constexpr Color kGold = 0xFFAB00;
}  // namespace colors

/// What a label says: a text of the table, or any string.
struct Wording {
    Wording() = default;
    Wording(Text which) : value(text(which)) {}
    Wording(std::string words) : value(std::move(words)) {}
    Wording(const char* words) : value(words) {}

    std::string value;
};

/// A button's pictures, and the size of its label. A look of one picture is written `{"icon1"}`.
struct ButtonLook {
    std::string_view up;
    std::string_view over;
    std::string_view down;
    int label_size = 16;
    /// How much of each end of the face a label keeps clear of.
    int label_margin = 7;
};

/// 155 x 40.
inline constexpr ButtonLook kGreenButton{"buy_new_kirka_card_button_green", "buy_new_kirka_card_button_green_hover",
                                         "buy_new_kirka_card_button_green_pressed", 20};
/// 90 x 36.
inline constexpr ButtonLook kSmallButton{"card_gem_scr4_button", "card_gem_scr4_button_hover",
                                         "card_gem_scr4_button_pressed", 18, 5};
/// 186 x 57, plain and lit.
inline constexpr ButtonLook kWideButton{"scr4_button_down", "scr4_button_down_hover", "scr4_button_down_pressed", 16,
                                        10};
inline constexpr ButtonLook kLitWideButton{"scr4_button_down_active", "scr4_button_down_active_hover",
                                           "scr4_button_down_active_pressed", 16, 10};
/// 200 x 60.
inline constexpr ButtonLook kLargeButton{"button_200x60", "button_200x60_hover", "button_200x60_pressed", 16, 10};
/// 200 x 47.
inline constexpr ButtonLook kMenuButton{"menu_button_litl", "menu_button_litl_hover", "menu_button_litl_pressed", 24,
                                        18};
/// 45 x 45.
inline constexpr ButtonLook kCross{"buy_new_kirka_cross", "buy_new_kirka_cross_hover", "buy_new_kirka_cross_pressed"};
/// 50 x 50.
inline constexpr ButtonLook kUpgradeArrow{"button_worker", "button_worker_hover", "button_worker_pressed"};

/// Every language says this.
inline constexpr const char* kOk = "Ok";

/// The full-page panel "fon3_4", where it normally lies in the 640-unit band.
inline constexpr Rect kPage{5, 40, 630, 340};
