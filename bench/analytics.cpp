// The analytics client and the game-service queue. Targets: a tracker event queued (its payload built, newEvent)
// under 5 µs; a post of 1,000 events built and hashed under 10 ms; a game-service command queued and stored under
// 2 ms; the resident memory flat over 100,000 events (the queue keeps at most 5,000).
#include "ResidentMemory.h"

#include "Zarrow.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/ScopedLocalStores.h"
#include "platform/device/ScriptedHttpClient.h"
#include "services/TavuAnalytics.h"
#include "services/ZarrowExternalGameServices.h"
#include "services/ZarrowTracker.h"

#include <benchmark/benchmark.h>

using namespace zarrow;

namespace {

void startAnalytics() {
    platform::ResetRegistry::resetAll();
    platform::HttpClient::install(std::make_unique<platform::ScriptedHttpClient>());
    TavuAnalytics::USE_MD5_HASH = true;
    TavuAnalytics::i().init("https://collector.test/collect/api/", "12345678901234567890123456789012", "s3cr3tsalt",
                            "player-1");
    TavuAnalytics::i().setGoals({5, 120, 40, 12});
}

void BM_TrackerEvent(benchmark::State& state) {
    startAnalytics();
    size_t n = 0;
    for (auto _ : state) {
        ZarrowTracker::instance().onMissionCompleted(43, 0, 7, true, 3, 15400, 18);
        // Keeps the queue below its cap, as the posts do.
        if (++n % 4096 == 0) {
            state.PauseTiming();
            startAnalytics();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TrackerEvent);

void BM_NewEvent(benchmark::State& state) {
    startAnalytics();
    const platform::ObjectValue params{{"platform", "Android"}, {"missionName", "Level 43"}, {"missionID", "43"}};
    size_t n = 0;
    for (auto _ : state) {
        TavuAnalytics::i().newEvent("missionCompleted", params, platform::ObjectValue::object());
        if (++n % 4096 == 0) {
            state.PauseTiming();
            startAnalytics();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_NewEvent);

void BM_PostOf1000Events(benchmark::State& state) {
    startAnalytics();
    for (int k = 0; k < 1000; ++k) ZarrowTracker::instance().onMissionCompleted(k, 0, 7, k % 2 == 0, 3, 15400, 18);
    for (auto _ : state) {
        const std::string body = TavuAnalytics::i().buildBody(1000);
        benchmark::DoNotOptimize(TavuAnalytics::i().requestUrl(body));
    }
}
BENCHMARK(BM_PostOf1000Events)->Unit(benchmark::kMillisecond);

void BM_QueuedCommand(benchmark::State& state) {
    platform::ResetRegistry::resetAll();
    ScopedLocalStores stores;
    // The base services take each command at once: the cost is the stored list's write and read.
    int32_t score = 0;
    for (auto _ : state) ZarrowExternalGameServices::instance().queueScoreSubmit("TotalScore", ++score);
}
BENCHMARK(BM_QueuedCommand)->Unit(benchmark::kMicrosecond);

void BM_MemoryOver100000Events(benchmark::State& state) {
    for (auto _ : state) {
        startAnalytics();
        for (int k = 0; k < 20000; ++k) ZarrowTracker::instance().onBoostSelected("hammer");
        const long before = bench::residentKiB();
        for (int k = 0; k < 100000; ++k) ZarrowTracker::instance().onBoostSelected("hammer");
        state.counters["growthKiB"] = static_cast<double>(bench::residentKiB() - before);
        state.counters["queued"] = static_cast<double>(TavuAnalytics::i().queuedCount());
    }
}
BENCHMARK(BM_MemoryOver100000Events)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
