// A child game is killed (SIGKILL) at each durable write of a change of the player's account and started again
// over the same data folder: the account the new start reads holds all of the change or none of it. Each change
// first runs to its end in a child, which gives the account after it and how many writes it made; then once per
// write, the child stopping itself just before that write becomes durable.
#include "app/ChildRun.h"
#include "support/AppFixture.h"

#include "logic/LogicServices.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/core/Clock.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* CHILD_DATA = "ZARROW_ACCOUNT_CHILD_DATA";
constexpr const char* CHILD_CHANGE = "ZARROW_ACCOUNT_CHILD_CHANGE";
constexpr const char* CHILD_STOP_AT = "ZARROW_ACCOUNT_CHILD_STOP_AT";
constexpr const char* BOOK = "Vellumar";

// The device's stores over `data` as a start of the game opens them, and a clock standing at one moment, so that
// the accounts of two runs compare whole; for as long as this lives.
class Start {
public:
    explicit Start(const fs::path& data)
        : m_previousDb(platform::LocalDatabase::install(platform::LocalDatabase::open(data))),
          m_previousStore(platform::EncryptedLocalStore::install(
              platform::EncryptedLocalStore::open(platform::LocalDatabase::i()))) {}
    ~Start() {
        platform::EncryptedLocalStore::install(std::move(m_previousStore));
        platform::LocalDatabase::install(std::move(m_previousDb));
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

private:
    platform::ScopedManualClock m_clock;
    std::unique_ptr<platform::LocalDatabase> m_previousDb;
    std::unique_ptr<platform::EncryptedLocalStore> m_previousStore;
};

std::vector<double> counters(double value) { return std::vector<double>(16, value); }

void won(OfflineLogicFacade& facade, int32_t levels) {
    for (int32_t level = 1; level <= levels; ++level) {
        facade.startLevel(BOOK, level, nullptr);
        facade.finishLevel(BOOK, level, 2, 1000 * level, counters(level), nullptr);
    }
}

void wonAndStarted(OfflineLogicFacade& facade, int32_t levels) {
    won(facade, levels);
    facade.startLevel(BOOK, levels + 1, nullptr);
}

struct Change {
    const char* name;
    // Brings the account to where the change starts, once, in this process.
    std::function<void(OfflineLogicFacade&)> prepare;
    // The change, in the child.
    std::function<void(OfflineLogicFacade&)> make;
    // The child has read the account before the change, as a game has by then; the change is then what it writes.
    bool readBefore = true;
    // A restart after the change reads another account than a restart before it.
    bool shows = true;
};

const std::vector<Change>& changes() {
    static const std::vector<Change> all = {
        // A level's end: the record, its stars, the life given back, the attempts and the streak.
        {"won level", [](OfflineLogicFacade& f) { wonAndStarted(f, 3); },
         [](OfflineLogicFacade& f) { f.finishLevel(BOOK, 4, 3, 9000, counters(7), nullptr); }},
        // A lost level's end ends the streak; its life stays spent.
        {"lost level", [](OfflineLogicFacade& f) { wonAndStarted(f, 3); },
         [](OfflineLogicFacade& f) { f.updateLevelsWonInARow(BOOK, "", -1, nullptr); }},
        // A start takes a life, counts it for the server and counts the attempt.
        {"started level", [](OfflineLogicFacade& f) { won(f, 3); },
         [](OfflineLogicFacade& f) { f.startLevel(BOOK, 4, nullptr); }},
        // Bought boosters: the stock and the count that has the server credit them.
        {"bought boosters", [](OfflineLogicFacade& f) { f.consumePowerup("hammer", nullptr); },
         [](OfflineLogicFacade& f) { f.setPlayerPowerups("hammer", 3, nullptr); }},
        // The first read of a version 1.0 record converts it, keeps the old bytes and gives the first book its
        // gates: a restart after a kill converts it again, or reads it converted whole.
        {"converted old record",
         [](OfflineLogicFacade&) {
             const char* root = std::getenv("ZARROW_TEST_DATA");
             const fs::path file = fs::path(root ? root : "tests/data") / "logic" / "account_1_0.bin";
             platform::KeyValueStore& kv = platform::KeyValueStore::getLocal("Zarrow");
             kv.set("installed", "true");
             kv.flush();
             platform::EncryptedLocalStore::i().setItem("zarrowData", TempDataDirectory::read(file));
         },
         [](OfflineLogicFacade& f) { f.account().currentData(); }, false, false},
    };
    return all;
}

const Change* changeNamed(const std::string& name) {
    for (const Change& change : changes())
        if (name == change.name) return &change;
    return nullptr;
}

// The account as a new start over `data` reads it.
std::string accountAt(const fs::path& data) {
    Start start(data);
    OfflineLogicFacade facade;
    return facade.account().currentData().dump();
}

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

struct ChildEnd {
    int status = 0;
    std::string report;
};

// `change` made by a child game over `data`, stopped at its write `stopAt` (none when 0).
ChildEnd inChild(const Change& change, const fs::path& data, uint64_t stopAt) {
    ChildRun child = ChildRun::start("AccountKillChild.DISABLED_MakesTheChange", {{CHILD_DATA, data.string()},
                                                                                  {CHILD_CHANGE, change.name},
                                                                                  {CHILD_STOP_AT, std::to_string(stopAt)}});
    ChildEnd end;
    if (child.pid() <= 0) return end;
    end.report = child.readUntil('\n');
    end.status = child.reap();
    return end;
}

// The child's side, run only by inChild() above: it reports the number of writes the change made.
TEST(AccountKillChild, DISABLED_MakesTheChange) {
    const char* data = std::getenv(CHILD_DATA);
    const char* name = std::getenv(CHILD_CHANGE);
    const char* stop = std::getenv(CHILD_STOP_AT);
    const int out = ChildRun::reportPipe();
    if (!data || !name || !stop || out < 0) GTEST_SKIP() << "run by AccountKill";
    try {
        const Change* change = changeNamed(name);
        if (!change) throw std::invalid_argument(std::string("no change named ") + name);
        Start start(data);
        OfflineLogicFacade facade;
        if (change->readBefore) facade.account().currentData();
        platform::LocalDatabase& db = platform::LocalDatabase::i();
        const uint64_t before = db.commits();
        const uint64_t stopAt = std::stoull(stop);
        db.setCommitHook([before, stopAt](uint64_t commit) {
            if (stopAt > 0 && commit - before == stopAt) ::raise(SIGKILL);
        });
        change->make(facade);
        ChildRun::report(out, std::to_string(db.commits() - before) + "\n");
        ::_exit(0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child: %s\n", e.what());
    }
    ::_exit(3);
}

class AccountKill : public AppFixture {};

TEST_F(AccountKill, AKillAtAnyWriteOfAChangeLeavesAllOfItOrNone) {
    for (const Change& change : changes()) {
        SCOPED_TRACE(change.name);
        TempDataDirectory prepared;
        {
            Start start(prepared.path());
            OfflineLogicFacade facade;
            change.prepare(facade);
        }
        std::string before;
        {
            TempDataDirectory copy;
            copyFolder(prepared.path(), copy.path());
            before = accountAt(copy.path());
        }

        TempDataDirectory whole;
        copyFolder(prepared.path(), whole.path());
        const ChildEnd end = inChild(change, whole.path(), 0);
        ASSERT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0) << end.report;
        const uint64_t writes = std::stoull(end.report);
        ASSERT_GE(writes, 1u);
        const std::string after = accountAt(whole.path());
        if (change.shows) {
            ASSERT_NE(after, before);
        }

        for (uint64_t write = 1; write <= writes; ++write) {
            SCOPED_TRACE("killed at write " + std::to_string(write) + " of " + std::to_string(writes));
            TempDataDirectory data;
            copyFolder(prepared.path(), data.path());
            const ChildEnd killed = inChild(change, data.path(), write);
            ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << killed.report;
            const std::string found = accountAt(data.path());
            EXPECT_TRUE(found == before || found == after) << "found " << found << "\nbefore " << before << "\nafter "
                                                           << after;
        }
    }
}

} // namespace
} // namespace zarrow::test
