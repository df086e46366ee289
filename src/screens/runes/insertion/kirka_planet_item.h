#pragma once

#include <functional>

#include "screens/common/screen.h"

class DragList;
class OddsBlock;
class WaitClock;

/// One pickaxe on the insertion page: its odds, its rune slot, and the buttons that fill and empty the slot.
/// While a rune is on its way out, a countdown stands in the place of Take out.
class kirka_planet_item final : public Screen {
public:
    struct Handlers {
        std::function<void(int pickaxe)> choose_rune;
        /// Ends the take-out of `rune_slots::nomer_for_ad_remov`.
        Action skip_wait;
    };

    kirka_planet_item(int pickaxe, const DragList& list, const Handlers& handlers)
        : nomer(pickaxe), list_(list), handlers_(handlers) {}

    void redraw();
    /// Rewrites the countdown, if one runs.
    void ef();

private:
    void InitScreen() override;
    void add_pickaxe();
    void add_slot();
    void add_buttons();

    void but_new_es_click();
    void but_remove_es_click();
    void button_moment_click();

    int nomer;
    const DragList& list_;
    const Handlers& handlers_;
    OddsBlock* odds_ = nullptr;
    Uni_image* rune_ = nullptr;
    LabelledButton* take_out_ = nullptr;
    /// Only where an advert can be shown. It lies over Insert, which stays shown beneath it.
    LabelledButton* instantly_ = nullptr;
    WaitClock* clock_ = nullptr;
};
