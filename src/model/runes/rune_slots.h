#pragma once

/// Each pickaxe has a slot for one rune. Setting a rune is immediate. Taking it out needs a wait on the wall clock,
/// through which the rune goes on working, and returns it to the stock.
namespace rune_slots {

/// The pickaxe, or 0, that the advert reward acts on. The Instantly button sets it.
inline int nomer_for_ad_remov = 0;

enum class Insertion { Inserted, SlotTaken, NoRune };

/// The picker's Select.
Insertion insert(int pickaxe, int kind);

bool is_taking_out(int pickaxe);
/// Of a running take-out; 0 or less when it is due.
double time_left_ms(int pickaxe);

/// The three below answer whether they did anything. This one needs a rune in the slot and no take-out running.
bool start_take_out(int pickaxe);
/// Ends a running take-out, whatever time is left.
bool finish_remov(int pickaxe);
bool finish_if_due(int pickaxe);

/// The advert reward `Placement::InstantTakeOut`.
inline bool get_reward_moment_remov() {
    return finish_remov(nomer_for_ad_remov);
}

}  // namespace rune_slots
