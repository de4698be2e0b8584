// The cost of one save of the local account, as every setter pays it: the whole record of a player well into both
// books encoded, sealed and committed with its version in one synced transaction. Target: under 2 ms.
#include "logic/LevelSummaryVO.h"
#include "logic/concrete/offline/entities/Account.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"

#include <benchmark/benchmark.h>

using namespace zarrow;
using platform::ObjectValue;

namespace {

void fill(Account& account) {
    for (const auto& [book, count] : {std::pair<std::string, int>{"Vellumar", 87}, {"Pavina", 60}}) {
        ObjectValue levels = ObjectValue::array();
        for (int n = 0; n < count; ++n) {
            ObjectValue level = {{"stars", 1 + n % 3}, {"score", 12000 + 137 * n}};
            int c = 0;
            for (const std::string& key : LevelSummaryVO::LEVEL_DATA()) level[key] = (n * 31 + 7 * c++) % 400;
            levels.push_back(std::move(level));
        }
        account.setLevels(book, std::move(levels));
        ObjectValue groups = ObjectValue::array();
        for (int region = 0; region < 6; ++region) {
            ObjectValue entries = ObjectValue::array();
            for (int a = 0; a < 6; ++a)
                entries.push_back({{"type", "region" + std::to_string(region) + "_achievement" + std::to_string(a)},
                                   {"progress", a * 3},
                                   {"done", a % 2 == 0}});
            groups.push_back({{"name", "region" + std::to_string(region)}, {"achievements", std::move(entries)}});
        }
        account.setAchievements(book, std::move(groups));
        for (int level = 1; level <= 20; ++level) account.setChests(book, level, "0,1,2");
        for (int puzzle = 0; puzzle < 10; ++puzzle)
            account.setPuzzleUpdate(book, "puzzle" + std::to_string(puzzle), 4, 4, 16, std::string(64, 'a' + puzzle));
    }
}

void BM_AccountSave(benchmark::State& state) {
    TempDataDirectory dir;
    auto previousDb = platform::LocalDatabase::install(platform::LocalDatabase::open(dir.path()));
    auto previousStore =
        platform::EncryptedLocalStore::install(platform::EncryptedLocalStore::open(platform::LocalDatabase::i()));
    {
        Account account;
        fill(account);
        state.counters["recordBytes"] = static_cast<double>(platform::encodeObject(account.currentData()).size());
        int32_t lives = 0;
        for (auto _ : state) account.setLives(lives++ % 5);
    }
    platform::EncryptedLocalStore::install(std::move(previousStore));
    platform::LocalDatabase::install(std::move(previousDb));
}
BENCHMARK(BM_AccountSave)->Unit(benchmark::kMillisecond);

} // namespace
