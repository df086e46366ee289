#pragma once

#include "screens/common/screen.h"

class kirka_planet_zone;
class kirka_spisok_essen;

/// The runes hub's insertion page, where the player sets runes into pickaxes and takes them out again.
class kirka_page_scr final : public Screen {
public:
    void redraw();
    void redraw_picker();
    /// Runs the take-outs' clocks. It must be called whether or not the page is shown.
    void ef();
    /// The advert reward that ends a take-out at once.
    void get_reward_moment_remov();

private:
    void InitScreen() override;
    void open_picker(int pickaxe);

    LabelledButton* cross_button = nullptr;
    kirka_planet_zone* zone = nullptr;
    kirka_spisok_essen* spisok_es = nullptr;
};
