// Whole levels played headless by random legal swaps, one benchmark per built-in level; the rate is levels per
// second (items per second).

#include "level/LevelRunner.h"
#include "level/LevelSource.h"
#include "level/SampleLevels.h"

#include "gameplay/core/util/LevelFileWriter.h"

#include <benchmark/benchmark.h>

namespace zarrow {
namespace {

void playLevels(benchmark::State& state, const std::string& source) {
    const std::vector<uint8_t> bytes = LevelFileWriter::write(LevelSource::parse(source, "bench"));
    uint32_t seed = 1;
    int64_t frames = 0;
    for (auto _ : state) {
        LevelRunner::Options options;
        options.runtimeSeed = seed;
        options.modelRandomStart = seed * 97;
        LevelRunner runner(bytes, options);
        const LevelRunner::Result result = runner.run(LevelRunner::randomPlayer(seed++));
        frames += result.frames;
        benchmark::DoNotOptimize(result.score);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames/level"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}

const bool registered = [] {
    for (const auto& [name, source] : SampleLevels::all())
        benchmark::RegisterBenchmark(("BM_Level/" + name).c_str(), playLevels, source)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace zarrow
