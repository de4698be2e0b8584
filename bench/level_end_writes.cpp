// A level's end as the account records it (the offline facade's finishLevel: the level's record, its stars, the
// life given back, the attempts and the streak) for a player well into both books: how many durable writes
// (commits of the local database) it makes, and how long it takes. Targets: 1 write; under 2 ms of CPU, the wait
// for the synced commit coming on top as the disk gives it.
#include "PlayedAccount.h"

#include "logic/LevelSummaryVO.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"

#include <benchmark/benchmark.h>

using namespace zarrow;
using platform::ObjectValue;

namespace {

// The next level of the first book won with three stars, after the start that took its life; between two, the
// book is set back to where it was.
void BM_LevelEnd(benchmark::State& state) {
    TempDataDirectory dir;
    auto previousDb = platform::LocalDatabase::install(platform::LocalDatabase::open(dir.path()));
    auto previousStore =
        platform::EncryptedLocalStore::install(platform::EncryptedLocalStore::open(platform::LocalDatabase::i()));
    {
        OfflineLogicFacade facade;
        Account& account = facade.account();
        bench::playWellIntoBothBooks(account);
        const ObjectValue played = account.getLevels("Vellumar");
        const auto next = static_cast<int32_t>(played.size()) + 1;
        platform::LocalDatabase& db = platform::LocalDatabase::i();
        const std::vector<double> counters(LevelSummaryVO::LEVEL_DATA().size(), 450.0);
        uint64_t writes = 0;
        for (auto _ : state) {
            state.PauseTiming();
            account.setLevels("Vellumar", played);
            facade.startLevel("Vellumar", next, nullptr);
            const uint64_t before = db.commits();
            state.ResumeTiming();
            facade.finishLevel("Vellumar", next, 3, 25000, counters, nullptr);
            writes += db.commits() - before;
        }
        state.counters["writes_per_end"] =
            benchmark::Counter(static_cast<double>(writes), benchmark::Counter::kAvgIterations);
    }
    platform::EncryptedLocalStore::install(std::move(previousStore));
    platform::LocalDatabase::install(std::move(previousDb));
}
BENCHMARK(BM_LevelEnd)->Unit(benchmark::kMillisecond);

} // namespace
