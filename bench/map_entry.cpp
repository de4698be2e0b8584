// The map mode's entry on the CPU: from displayMap to the map screen built with its HUD and the loading screen gone,
// over the shipped content of the first book and the offline facade on in-memory stores. The frame clock is stepped
// by hand, 30 frames a second, so the waits the map mode is given (the registration steps 0.25 s apart, the map
// pack's textures) cost frames rather than sleeps: the CPU time is the entry's own work plus those idle frames.
// Target: under 300 ms of CPU.
//
// Run from anywhere; the build folder is found from the program's own path.
#include "OfflineGame.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace zarrow;

namespace {

using Game = bench::OfflineGame;

void BM_MapModeEntry(benchmark::State& state) {
    Game game;
    int frames = 0;
    for (auto _ : state) {
        Zarrow::i().displayMap();
        frames = 0;
        while (!game.mapShown() && frames < 900) {
            game.frame();
            ++frames;
        }
        if (!game.mapShown()) {
            state.SkipWithError("the map screen did not come up");
            break;
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_MapModeEntry)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(5);

} // namespace
