/*
 * Checks the picture store against a hand-kept list. Each group pairs a size with names in
 * shorthand; expanded() writes the shorthand out, and the test asks size_of() for each name as it
 * stands, with "x15" added and with "x20" added. The sizes of the two larger variants are worked
 * out from the plain one, so only that one is listed. A picture that is dropped or renamed has to
 * be changed in the list too, and the total at the end kept in step. Pictures that the store holds
 * but the list leaves out go unnoticed.
 */
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "widgets/assets.h"

namespace {

using runtime::Picture;
using runtime::Size;

struct Group {
    /// The size that the screens' coordinates count on.
    Size size;
    /// Parted by blanks. "res{1..63}" stands for 63 names.
    const char* names;
};

// Zero by zero, which marks a group whose pictures may have any size. It can't be mistaken for a
// real size, since the test demands a width above 0.
constexpr Size kAnySize{};

constexpr Group kCatalogue[] = {
    {{50, 50}, "res{1..63} kirka{1..63} ess{0..9}_50 upd_50_{0..2} piece_50 get_free_worker_50"},
    {{30, 30}, "res{1..63}_30 timer crit vopros_30 piece_30 perl_s"},
    {{110, 110}, "kirka{1..63}_110 kirka_not_availablex_110"},
    {{100, 100}, "ess{0..9} get_free_worker_100"},
    {{60, 60}, "planet_{1..9}_60 planet_quest_60 amulet_bt1_60"},
    {{180, 180}, "planet_{1..9}_180 planet_quest_180"},
    {{1152, 480}, "Mine{0..6} preloader_fon"},
    {{200, 120}, "Mine{0..6}_mini fon_main_mini upd_{3..6}"},
    {{120, 120}, "upd_0 upd_1 upd_2 upd_7"},
    {{120, 100}, "down_button_{1..5} menu_button2 menu_button_pressed2"},
    {{200, 95}, "button_dig dig_de dig_es dig_fr dig_pt"},
    {{500, 104}, "logo Duzeruzezadided"},
    {{630, 340}, "fon3_4"},
    {{436, 340}, "fon_2scr"},
    {{150, 100}, "menu_button2_150 menu_button_pressed2_150"},
    {{260, 60}, "menu_button menu_button_pressed"},
    {{200, 47}, "menu_button_litl menu_button_litl_pressed"},
    {{40, 40}, "go_menu_button music_button sounds_button off_button buy_new_kirka_card_button_in_use"},
    {{70, 70}, "kirka_70 kirka_70_press bonus_button_scr1 bonus_button_scr1_press ramka_70"},
    {{200, 60}, "button_200x60 button_200x60_hover button_200x60_pressed"},
    {{155, 40},
     "buy_new_kirka_card_button_green buy_new_kirka_card_button_green_pressed "
     "buy_new_kirka_card_button_red up_amul_red"},
    {{190, 260}, "buy_new_kirka_card_button_old_big card_kirk_2_el_4"},
    {{192, 61}, "card_meteorit"},
    {{447, 56}, "card_upgrade_scr3_56_447"},
    {{400, 56}, "card_worker"},
    {{290, 6}, "polzunok_worker"},
    {{125, 50}, "scr2_bottom_button scr2_bottom_button_pressed scr2_bottom_button_unactive"},
    {{186, 57},
     "scr4_button_down scr4_button_down_pressed scr4_button_down_active "
     "scr4_button_down_active_pressed"},
    {{25, 25}, "coins_25"},
    {{450, 190}, "bg_amulet_big"},
    {kAnySize,
     "stars{1..7} upgrade_start_money upgrade_start_kirka upgrade_start_worker upgrade_speed "
     "upgrade_sale upgrade_click upgrade_crit_chance upgrade_crit upgrade_meteorite fon_main "
     "mine buy_new_kirka_fon award_fon_1 poproshaika_fon help_q_2 realm_button_scr1 "
     "but_under_left_block buy_new_kirka_cross buy_new_kirka_cross_pressed card_gem_scr4 "
     "card_gem_scr4_button card_gem_scr4_button_pressed card_gem_scr4_button_red "
     "card_kirk_2_el_3 card_res card_res_h40 button_worker button_worker_pressed "
     "button_worker_unactive button_worker_unactive_pressed button_upgrade_scr3_el_pressed "
     "scr2_bottom vkl_1_b vkl_2_b x10_button x10_button_active x10_button_pressed icon1 icon2 "
     "icon3 q_essence essence_bg img_ess_10_1 img_ess_100_10 perl perlx_ss dollar coins_{1..6} "
     "award0 normal_price_bg bonus_price_bg_h280 enough_h60 not_enough_h60 bg_jewel shine_jewel "
     "shine1 shine2 line2"},
    {kAnySize,
     "scroll_up scroll_up_hover scroll_up_pressed scroll_down scroll_down_hover "
     "scroll_down_pressed scroll_bg scroll_main scroll_up2 scroll_up_hover2 scroll_up_pressed2 "
     "scroll_down2 scroll_down_hover2 scroll_down_pressed2 scroll_bg2 scroll_main2"},
};

// Keeps the order of the words. A word may hold one range: whatever follows the first closing
// brace is copied as it stands, so a second range would not be expanded.
std::vector<std::string> expanded(const char* names) {
    std::vector<std::string> all;
    std::istringstream words(names);
    for (std::string word; words >> word;) {
        const std::size_t open = word.find('{');
        if (open == std::string::npos) {
            all.push_back(word);
            continue;
        }
        // std::stoi stops at the first character that is no digit. For "res{1..63}_30" it reads 63
        // from "63}_30" here and 1 from "1..63}_30" below, which gives res1_30 to res63_30, both
        // ends included.
        const int last = std::stoi(word.substr(word.find("..") + 2));
        for (int n = std::stoi(word.substr(open + 1)); n <= last; ++n) {
            all.push_back(word.substr(0, open) + std::to_string(n) + word.substr(word.find('}') + 1));
        }
    }
    return all;
}

Size size_of(const std::string& name) {
    return Picture::own_size(only_png_files::get_png_class(name));
}

TEST(Catalogue, HoldsEveryPictureInThreeTiersAtTheSizeTheScreensExpect) {
    std::set<std::string> seen;
    for (const Group& group : kCatalogue) {
        for (const std::string& name : expanded(group.names)) {
            SCOPED_TRACE(name);
            seen.insert(name);
            const auto [width, height] = size_of(name);
            // Fatal, unlike the checks below: it ends the test at the first name without a width,
            // so neither the later names nor the total are looked at.
            ASSERT_GT(width, 0);
            EXPECT_TRUE(group.size == kAnySize || group.size == size_of(name));
            // Half as large again, with odd sides rounded up: 95 gives (285 + 1) / 2 = 143, while
            // 50 gives 151 / 2 = 75.
            EXPECT_EQ(size_of(name + "x15"), (Size{(width * 3 + 1) / 2, (height * 3 + 1) / 2}));
            EXPECT_EQ(size_of(name + "x20"), (Size{width * 2, height * 2}));
        }
    }
    // A set holds a name once, so a repeated name adds nothing to the total. The 16 are the scroll
    // bar's names in the last group.
    EXPECT_EQ(seen.size(), 453U + 16U);
}

}  // namespace
