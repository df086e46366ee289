/*
 * Plays random events on the game from a given seed and reports the first fault as an exception's
 * message. The seed fixes the choices, and the message names it with the event reached, so that a
 * failing run can be repeated.
 */
#include <cstdio>
#include <cstdlib>

#include "random_player.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs(
            "usage: oreholm_random_player <events> <seed>\nAn even seed plays a late game, an odd one a new game.\n",
            stderr);
        return EXIT_FAILURE;
    }
    // Text that is not a number gives 0, an even seed.
    const auto seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    // Said first, so that it also stands above a sanitizer's report.
    std::printf("seed %u\n", seed);
    std::fflush(stdout);

    RandomPlayer player(seed);
    try {
        player.play_events(std::strtol(argv[1], nullptr, 10));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "seed %u, event %ld: %s\n", seed, player.events_played(), error.what());
        return EXIT_FAILURE;
    }
    std::printf("seed %u: %ld events and no fault\n", seed, player.events_played());
    return EXIT_SUCCESS;
}
