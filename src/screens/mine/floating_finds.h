#pragma once

#include <array>

#include "screens/common/screen.h"

/// What each tap on the mine brought, rising from the rock and fading. A few slots take turns, so a quick run of taps
/// cuts the oldest find short. Taps pass through it.
class FloatingFinds final : public Screen {
public:
    void show_find(int metal, double amount, bool critical);
    void show_empty_dig();

private:
    struct Slot {
        runtime::TextField* amount = nullptr;
        /// The metal on its flash.
        Screen* find = nullptr;
        Uni_image* metal = nullptr;
        Uni_image* critical = nullptr;
    };

    static constexpr int kSlots = 10;
    /// A find leads on to one of the first eight; only an empty dig reaches the other two.
    static constexpr int kSlotsForFinds = 8;

    void InitScreen() override;
    Slot& take_slot(int ring);

    std::array<Slot, kSlots> slots_;
    int nomer_of_array = 0;
};
