#pragma once

#include "model/counts.h"

/// Offline earnings. When no worker has dug for more than 30 seconds, each is credited at once with the average
/// output of the digs they missed, and a report tells the player how much that was.
namespace L_new_gem_idle {

/// 1 while the report is up, during which nothing more is credited. The report's Ok sets it to 0.
inline int visible_it = 0;
/// The whole metals and the essences of the last credit. They are in the stocks already.
inline MetalAmounts new_gem{};
inline double total_meteor = 0;
/// How long the player was away, in milliseconds.
inline double delta_time = 0;
/// 1 while the bonus metals that follow the report wait for their Ok.
inline int show_bonus = 0;

void inti();

/// For every frame, for activation and for Play: credits the time away if there is any.
void check();
void calculate();

/// The advert reward `Placement::OfflineBonus`: works out bonus metals for a fifth of the time away, leaves them in
/// `L_bonus` and raises `show_bonus`.
void get_more_gems();
/// Their Ok: stocks them and drops `show_bonus`.
void collect_bonus();

}  // namespace L_new_gem_idle
