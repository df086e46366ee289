#pragma once

#include "screens/upgrades/upgrades_page.h"

class scr3_sprite_gem_zone;

/// The first page of the upgrades tab, where money raises the yield of one metal at a time. A switch chooses whether
/// a purchase buys one level or ten.
class scr3_sprite final : public UpgradesPage {
public:
    void refresh() override;
    /// Refreshes the page and takes its list back to the top.
    void restart();
    /// For every active frame while the page shows.
    void ef();
    /// Shows the rows of the metals discovered, and the buttons of those that the money covers.
    void select_wind();

private:
    void InitScreen() override;
    void bt1_click();
    void bt10_click();

    scr3_sprite_gem_zone* scr3_zone = nullptr;
    Uni_image* but_act = nullptr;
};
