#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "core/main_param.h"
#include "support/games.h"
#include "support/views.h"

namespace {

/// Five minutes of play: a hundred market steps and more autosaves.
constexpr int kFrames = 18'000;

/// The shell's step with 300 workers, autosave aside. The budget is 20 microseconds.
void ShellFrameStep(benchmark::State& state) {
    Player player;
    player.device.recording = false;
    player.play(games::late);
    main_param::loads_now = 0;
    for ([[maybe_unused]] auto _ : state) {
        player.device.pass(Player::kFrameMs);
        Main::onEnterFrame();
    }
}
BENCHMARK(ShellFrameStep)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

/// All that a frame does short of drawing, with 300 workers. The budget is 100 microseconds, and 4 ms for the worst.
void FrameWithoutDrawing(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const View& view = kViews.at(state.range(0));
    Player player;
    player.device.recording = false;
    player.device.screen = {1920, 1080};
    player.play(games::late);
    view.open(player);
    player.wait(1);
    player.stage().update_drawing();

    Clock::duration worst{};
    for ([[maybe_unused]] auto _ : state) {
        const Clock::time_point start = Clock::now();
        player.frames(1);
        player.stage().update_drawing();
        worst = std::max(worst, Clock::now() - start);
    }
    state.SetLabel(view.name);
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}
BENCHMARK(FrameWithoutDrawing)->DenseRange(0, kViews.size() - 1)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace
