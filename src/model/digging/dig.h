#pragma once

/// What a tap and a worker's dig have in common: the roll that decides what is found, and the critical hit.
namespace dig {

/// Swings a pickaxe once. Essences that it finds are credited; the result is the metal found, or 0.
/// One roll decides both, so essences always come with one of the pickaxe's best metals.
int swing(int pickaxe);

/// One draw against the critical chance.
bool roll_critical();
/// What a critical hit multiplies a find by.
double critical_factor();

/// What the Wind altar and the enchanted essence multiply essences by.
double wind_factor();
double enchantment_factor();

}  // namespace dig
