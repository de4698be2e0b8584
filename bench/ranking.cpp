// A level's ranking reply of 5,000 friends and the player: every entry matched to the loaded friends, sorted by
// score and kept in the device's ranking store, as the ranking handler does it. Targets: under 5 ms, under 4 MB.
#include "logic/ScriptedPlatform.h"

#include "logic/LogicServices.h"
#include "logic/concrete/pio/handlers/FriendListHandlers.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

// Bytes in use and the most in use since the last reset, counted by this program's allocations.
std::atomic<long long> g_inUse{0};
std::atomic<long long> g_peak{0};
// Counting slows every allocation; only the one measured run counts.
std::atomic<bool> g_counting{false};

void counted(void* p) {
    if (!p || !g_counting) return;
    const long long now = g_inUse += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

// This program's own new and delete pair over malloc and free, which the compiler cannot see once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    counted(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    if (g_counting) g_inUse -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

using namespace zarrow;

namespace {

void BM_FriendsRanking(benchmark::State& state) {
    TempDataDirectory dir;
    auto previousDb = platform::LocalDatabase::install(platform::LocalDatabase::open(dir.path()));
    {
        auto platform = std::make_shared<ScriptedPlatform>();
        platform->friends.clear();
        for (int k = 0; k < 5000; ++k)
            platform->friends.push_back(ScriptedPlatform::friendOf(std::to_string(100000 + k), "Friend " + std::to_string(k)));
        platform::GameMessage reply("getLeaderboardAck");
        reply.add(5001);
        for (int k = 0; k < 5000; ++k) reply.add(std::to_string(100000 + k)).add((k * 7919) % 100000);
        reply.add(platform->me.id).add(4242);

        GetLeaderboardHandler handler;
        // The same level each time: the store then holds the one ranking it replaces.
        const int32_t level = 12;
        auto ask = [&] {
            handler.setCurrentHandler([](const std::vector<FriendSummaryVO>& ranking, int32_t) {
                benchmark::DoNotOptimize(ranking.data());
            });
            handler.createMessage(platform, "Vellumar", level,
                                  [&handler](const platform::GameMessage&) { handler.requestSent(); });
        };
        // One measured run: the most memory the reply takes beyond what was in use before it.
        ask();
        g_inUse = 0;
        g_peak = 0;
        g_counting = true;
        handler.handleMessage(reply);
        g_counting = false;
        const long long peak = g_peak.load();
        for (auto _ : state) {
            state.PauseTiming();
            ask();
            state.ResumeTiming();
            handler.handleMessage(reply);
        }
        state.counters["peakBytes"] = static_cast<double>(peak);
    }
    platform::LocalDatabase::install(std::move(previousDb));
}
BENCHMARK(BM_FriendsRanking)->Unit(benchmark::kMillisecond);

} // namespace

