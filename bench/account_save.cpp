// The cost of one save of the local account, as every setter pays it: the whole record of a player well into both
// books encoded, sealed and committed with its version in one synced transaction. Target: under 2 ms.
#include "PlayedAccount.h"

#include "logic/concrete/offline/entities/Account.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"

#include <benchmark/benchmark.h>

using namespace zarrow;

namespace {

void BM_AccountSave(benchmark::State& state) {
    TempDataDirectory dir;
    auto previousDb = platform::LocalDatabase::install(platform::LocalDatabase::open(dir.path()));
    auto previousStore =
        platform::EncryptedLocalStore::install(platform::EncryptedLocalStore::open(platform::LocalDatabase::i()));
    {
        Account account;
        bench::playWellIntoBothBooks(account);
        state.counters["recordBytes"] = static_cast<double>(platform::encodeObject(account.currentData()).size());
        int32_t lives = 0;
        for (auto _ : state) account.setLives(lives++ % 5);
    }
    platform::EncryptedLocalStore::install(std::move(previousStore));
    platform::LocalDatabase::install(std::move(previousDb));
}
BENCHMARK(BM_AccountSave)->Unit(benchmark::kMillisecond);

} // namespace
