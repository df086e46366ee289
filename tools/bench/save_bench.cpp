#include <benchmark/benchmark.h>

#include "runtime/files/background.h"
#include "save/save.h"
#include "support/full_save.h"
#include "support/test_device.h"

namespace {

void write_full_save() {
    model::init();
    full_save::set_up();
    main_param::loads_now = 1;
    save::autosave();
    runtime::files::wait_for_writes();
}

/// What an autosave of both files takes from the frame, with 300 workers. The budget is 3 ms.
void Autosave(benchmark::State& state) {
    const TestDevice device;
    write_full_save();
    for ([[maybe_unused]] auto _ : state) {
        save::autosave();
        state.PauseTiming();
        runtime::files::wait_for_writes();
        state.ResumeTiming();
    }
}
BENCHMARK(Autosave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

/// Reading, decoding and restoring that game. The budget is 5 ms.
void Load(benchmark::State& state) {
    const TestDevice device;
    write_full_save();
    for ([[maybe_unused]] auto _ : state) save::start_up();
}
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
