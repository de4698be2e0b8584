// The cost of one save of the local account: the record encoded and sealed into the encrypted store, one committed
// transaction with the WAL synced to disk. Target: under 2 ms.
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"
#include "platform/object/ObjectValue.h"

#include <benchmark/benchmark.h>

using namespace zarrow::platform;

namespace {

// Shaped like an account of two books with a full first book.
ObjectValue accountRecord() {
    ObjectValue record = {{"lives", 5},           {"lastLiveTimestamp", 1.7e12}, {"countryResidence", "XXX"},
                          {"timerNewLife", 20},   {"hammerPowerup", 3},          {"pavinaPowerup", 1},
                          {"timePowerup", 1},     {"movesPowerup", 2},           {"musicState", "on"},
                          {"effectsState", "on"}, {"offlineLives", 0},           {"completedBooks", ObjectValue::array()},
                          {"adaptationVellumar", "true"}};
    // The loop that fills the levels indexes this array up to a fixed 16, so the names here and
    // that limit have to change together.
    const char* counters[] = {"matches", "moves", "bombs", "lineBombs", "colourBombs", "rocks", "cages", "bubbles",
                              "metal", "granite", "brooms", "pets", "potions", "chests", "hammer", "machine"};
    ObjectValue books = ObjectValue::object();
    for (const char* book : {"Vellumar", "Pavina"}) {
        ObjectValue levels = ObjectValue::array();
        const int count = std::string(book) == "Vellumar" ? 88 : 9;
        for (int n = 0; n < count; ++n) {
            // Values come from the index alone, so every run builds the same record. Stars cycle
            // 1, 2, 3 and the score climbs by 137: n = 87 gives 1 + 87 % 3 = 1 star and 12000 +
            // 11919 = 23919 points.
            ObjectValue level = {{"stars", 1 + n % 3}, {"score", 12000 + 137 * n}};
            // Spreads the counters over 0 to 399: n = 20 and c = 3 give 641 % 400 = 241.
            for (int c = 0; c < 16; ++c) level[counters[c]] = (n * 31 + c * 7) % 400;
            levels.push_back(level);
        }
        ObjectValue achievements = ObjectValue::array();
        for (int region = 0; region < 8; ++region) {
            ObjectValue group = {{"name", "region" + std::to_string(region)}, {"achievements", ObjectValue::array()}};
            // Types number on across the groups: region 2 with a = 3 gives achievement15, and the
            // last is achievement47.
            for (int a = 0; a < 6; ++a)
                group["achievements"].push_back({{"type", "achievement" + std::to_string(region * 6 + a)},
                                                 {"progress", a * 3},
                                                 {"done", a % 2 == 0}});
            achievements.push_back(group);
        }
        ObjectValue gates = ObjectValue::array();
        // Gates 1 and 2 are open, 3 and 4 shut; the levels after them are 19, 37, 55 and 73.
        for (int g = 1; g <= 4; ++g)
            gates.push_back({{"id", g},
                             {"type", g == 1 ? 0 : 3},
                             {"opened", g < 3},
                             {"firstLevelAfterGate", 1 + 18 * g},
                             {"keyholes", {{{"visible", true}, {"enabled", true}},
                                           {{"visible", true}, {"enabled", false}},
                                           {{"visible", g > 1}, {"enabled", false}}}}});
        books[book] = {{"levels", levels},          {"currentLevelAttemps", 2}, {"levelsAvailable", 88},
                       {"lastLevelPassed", -1},     {"achievements", achievements}, {"gates", gates},
                       {"newAchivements", ObjectValue::array()}};
    }
    record["books"] = books;
    return record;
}

void BM_AccountSave(benchmark::State& state) {
    // Locals are destroyed in reverse order, so the store goes before the database it was opened
    // on, and both go before the directory.
    TempDataDirectory dir;
    auto db = LocalDatabase::open(dir.path());
    auto store = EncryptedLocalStore::open(*db);
    ObjectValue record = accountRecord();
    size_t bytes = 0;
    int64_t n = 0;
    for (auto _ : state) {
        // Lives run from 0 to 4 and start over, so two saves in a row never encode the same
        // record. The encoding is timed along with the write.
        record["lives"] = n++ % 5;
        const std::vector<uint8_t> encoded = encodeObject(record);
        store->setItem("zarrowData", encoded);
        bytes = encoded.size();
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AccountSave)->Unit(benchmark::kMillisecond);

void BM_KeyValueFlushOfOneField(benchmark::State& state) {
    TempDataDirectory dir;
    auto db = LocalDatabase::open(dir.path());
    KeyValueStore& kv = db->keyValueStore("Zarrow");
    kv.set("installed", "true");
    kv.set("shownTutorials", ",t1,t2,t3");
    int64_t n = 0;
    for (auto _ : state) {
        // A new value on each pass, 1.65.0 and then 1.65.1, so a flush never follows a set that
        // repeats the old value. The first flush comes after three sets, the later ones after this
        // one alone.
        kv.set("zarrowDataVersion", "1.65." + std::to_string(n++));
        kv.flush();
    }
}
BENCHMARK(BM_KeyValueFlushOfOneField)->Unit(benchmark::kMillisecond);

} // namespace
