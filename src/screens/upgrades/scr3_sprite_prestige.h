#pragma once

#include "screens/upgrades/upgrades_page.h"

class CrystalBalance;
class scr3_prestige_zone;

/// The second page of the upgrades tab, where crystals buy the upgrades that outlast a reset. It shows the crystals
/// held, and leads to the restart panel for more.
class scr3_sprite_prestige final : public UpgradesPage {
public:
    void refresh() override;
    /// Lays the list out where it stands.
    void repos();

private:
    void InitScreen() override;
    void add_way_to_restart();

    scr3_prestige_zone* zone = nullptr;
    CrystalBalance* text_2 = nullptr;
};
