#pragma once

#include <string>

#include "model/counts.h"

/// One worker, with a name, a pickaxe and a stock of their own.
struct people_array_item {
    /// Metals dug and not yet sold.
    MetalAmounts gem{};
    std::string name;
    /// The worker's pickaxe, 1 to 63.
    int kirka_level = 1;
    /// What this worker's metals have sold for.
    double get_many = 0;
    /// When the present dig period began; 0 until the timer starts. It may lie ahead of the clock.
    double last_timer = 0;
    /// Progress toward the next dig, below 1. Negative while `last_timer` lies ahead.
    double percent_polz = 0;
    /// The metal last found.
    int new_gem = 0;

    bool timer_started() const { return last_timer > 0; }
};
