/*
 * Builds the frame that both upgrade pages share and swaps one page for the other. Each side tab
 * ends in turn_to, which hides the page it was clicked on, shows the target and refreshes it. A
 * hidden page may therefore fall behind, since it is brought up to date on the way in.
 */
#include "screens/upgrades/upgrades_page.h"

#include "screens/common/scene.h"
#include "screens/upgrades/scr3_sprite.h"
#include "screens/upgrades/scr3_sprite_prestige.h"

namespace {

constexpr double kPanelOpacity = 0.3;
constexpr double kRuleHeight = 2;
constexpr Point kYieldTab{38, 107};
constexpr Point kPrestigeTab{38, 205};

}  // namespace

void UpgradesPage::add_page(Side side, Text heading, double panel_top, double panel_height) {
    add_image("fon3_4", {kPage.x, kPage.y});
    const double heading_top = kPage.y + 12;
    add_text({.box = {kListLeft + 2, heading_top, 190, panel_top - heading_top},
              .text = heading,
              .size = 24,
              .color = colors::kDarkTimber,
              .align = Align::Left});
    add_tint({kPanelLeft, panel_top, kPanelWidth, panel_height}, colors::kWhite, kPanelOpacity);
    // Rows slide out of sight under these.
    for (const double edge : {panel_top, panel_top + panel_height - kRuleHeight})
        add_tint({kPanelLeft, edge, kPanelWidth, kRuleHeight}, colors::kDarkSand, 1);

    const Action vkl1_click = [this] { turn_to(*scene::scr3); };
    const Action vkl2_click = [this] { turn_to(*scene::scr3_prestige); };
    add_button({.look = {"vkl_1_b"}, .at = kYieldTab, .on_click = vkl1_click});
    add_button({.look = {"vkl_2_b"}, .at = kPrestigeTab, .on_click = vkl2_click});
    const Point own_tab = side == Side::Yield ? kYieldTab : kPrestigeTab;
    add_image_in("ramka_70", {own_tab.x, own_tab.y, 70, 90});
}

void UpgradesPage::turn_to(UpgradesPage& page) {
    // Hiding comes first because a page's own tab leads here too; in the reverse order that page
    // would end up hidden.
    set_visible(false);
    page.set_visible(true);
    page.refresh();
}
