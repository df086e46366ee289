#pragma once

#include "model/counts.h"

/// The player's own mining: the dig that a tap on the mine makes, and the metals dug and not yet sold.
namespace L_scr_1 {

/// The player's stock of each metal.
inline MetalAmounts res{};

/// The amount that the last tap found; 0 when it found nothing.
inline double count_gem_click = 0;
/// The metal of the last find, and 1 when it was a critical hit. An empty dig leaves both as they were.
inline int nomber_gem_click = 0;
inline int crit = 0;

void init();

/// One tap. The find is stocked and its metal discovered; the sound is the caller's to play.
void click();
/// Adds one tap's yield of metal `n`.
void get_gem(int n);

/// What the tap card and the Water altar multiply the player's own finds by.
double tap_card_factor();
double water_factor();

}  // namespace L_scr_1
