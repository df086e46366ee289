#pragma once

#include <random>
#include <vector>

#include "support/player.h"

/// Plays with no plan: taps, drags, lets go outside the window, sets the clock either way, leaves and comes back.
/// Throws std::runtime_error as soon as the game is in a state that it must never be in.
class RandomPlayer : private Player {
public:
    /// The seed decides the game's dice, the player's, the screen, and whether the game is a new or a late one.
    explicit RandomPlayer(unsigned seed);

    void play_events(long count);
    long events_played() const { return events_played_; }

private:
    void one_event();
    void look_for_buttons();
    Point somewhere();
    void jump_clock();
    void check_holdings();
    void return_to_the_mine();
    bool can_dig();
    bool take_a_way_out();

    double between(double low, double high) { return std::uniform_real_distribution(low, high)(dice_); }

    std::mt19937 dice_;
    std::vector<Point> buttons_;
    long events_played_ = 0;
    double highest_earnings_ = 0;
};
