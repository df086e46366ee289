#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "model/workers/people_array_item.h"

/// The workers, who dig by themselves on a wall-clock timer. All 300 are made and named at the start of a run, and
/// are hired in order, each at six times the price of the last.
namespace L_scr_2 {

inline std::array<people_array_item, kMaxWorkers> peoples_array;
/// How many are hired, 0 to 300.
inline int open_people = 0;
/// Workers who came with the last reset, and others who came free. Neither raise the hire price.
inline int free_worker = 0;
inline int bonus_worker = 0;

/// New workers with new names, none of them hired.
void init();

inline std::span<people_array_item> hired() {
    return std::span(peoples_array).first(static_cast<std::size_t>(open_people));
}

/// The time from one dig to the next, in milliseconds.
double speed();

/// For every active frame. A worker whose period has run out digs, at most once a frame.
void enter_frame();
/// One dig of worker `w`.
void click_worker(int w);
/// Adds one dig's yield of metal `m` to the stock of worker `w`.
void get_gem(int w, int m);

/// No worker keeps a pickaxe below the starting one. Every dig sees to it, and so does the refresh of a row.
void raise_to_start_pickaxe(int w);
/// Moves the timer to within one period ahead of the clock. Workers who were out of step stay so.
void rebase_timer(people_array_item& worker, double period);

double hire_price();
/// False when the money is short or everybody is hired.
bool can_hire();
/// Hires the next worker if can_hire(). Either way, the attempt at every tenth hire asks for an interstitial advert.
bool hire();

/// The money that all hired workers have earned.
double total_earned();

}  // namespace L_scr_2
