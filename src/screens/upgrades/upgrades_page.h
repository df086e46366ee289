#pragma once

#include "screens/common/screen.h"

/// What the two pages of the upgrades tab have in common: the backdrop, a heading, a light panel for the list, and
/// the side tabs that lead from one page to the other.
class UpgradesPage : public Screen {
public:
    /// Brings every price, level and button up to date.
    virtual void refresh() = 0;

protected:
    enum class Side { Yield, Prestige };

    static constexpr double kPanelLeft = 130;
    static constexpr double kPanelWidth = 475;
    static constexpr double kPanelRight = kPanelLeft + kPanelWidth;
    /// Puts the rows in the middle of the panel.
    static constexpr double kListLeft = kPanelLeft + 12;

    /// The side tab of this page is marked.
    void add_page(Side side, Text heading, double panel_top, double panel_height);

private:
    void turn_to(UpgradesPage& page);
};
