// A full synchronisation of a player well into both books (147 levels) with the in-process game server, over the
// real network stack: the request written and sent, applied and answered by the peer, merged in one save.
// Targets: under 50 ms a synchronisation; memory growth over 1,000 synchronisations under 1 MB.
#include "GameServer.h"
#include "PlayedAccount.h"
#include "foundation/Time.h"
#include "logic/LogicServices.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/pio/authenticators/SimpleUsersAuthenticator.h"
#include "platform/backend/Backend.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/HttpClient.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/Settings.h"
#include "platform/device/TempDataDirectory.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

using namespace zarrow;

namespace {

class BenchServices : public LogicServices {
public:
    bool isNetworkConnected() const override { return true; }
};

// The first two fields of statm are the total and the resident size, both in pages, hence the page
// size: 2,500 pages of 4,096 bytes are 10,240,000 bytes. If the file cannot be read the result is
// 0.
size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// The client's side of the game and a peer, for the length of one benchmark.
struct Game {
    TempDataDirectory dir;
    server::GameServer peer{[] {
        server::GameServer::Options options;
        options.books = {{"Vellumar", 88}, {"Pavina", 60}};
        return options;
    }()};
    std::shared_ptr<OfflineLogicFacade> facade;

    // The order matters: the encrypted store is opened on the installed database, and the settings
    // are built from the URLs of the peer started just before.
    Game() {
        platform::LocalDatabase::install(platform::LocalDatabase::open(dir.path()));
        platform::EncryptedLocalStore::install(platform::EncryptedLocalStore::open(platform::LocalDatabase::i()));
        LogicServices::install(std::make_unique<BenchServices>());
        peer.start();
        platform::Settings::install(platform::Settings::parse(
            "GAME_ID=bench\nBACKEND_URL=" + peer.backendUrl() + "\nROOM_URL=" + peer.roomUrl() +
                "\nFILE_STORE_URL=" + peer.fileStoreUrl() + "\n",
            [](const std::string&) { return std::nullopt; }));
        auto auth = std::make_shared<SimpleUsersAuthenticator>(nullptr, "mobile");
        // The facade is handed a factory, not a finished object: each call makes a new
        // PIOLogicFacade, and all of them share the one authenticator.
        facade = std::make_shared<OfflineLogicFacade>([auth] { return std::make_shared<PIOLogicFacade>(auth, nullptr); });
        facade->init(nullptr, [](const std::string&) {});
        bench::playWellIntoBothBooks(facade->account(), false);
        // The first synchronisation of the played account happens here, before a benchmark enters
        // its loop, so the timings cover only later ones.
        if (!synchronise()) throw std::runtime_error("the first synchronisation failed");
    }
    // The facade goes first, while the peer and the installed services are still there. The
    // encrypted store is taken out before the database it was opened on.
    ~Game() {
        facade.reset();
        peer.stop();
        LogicServices::install(nullptr);
        platform::Settings::install(nullptr);
        platform::EncryptedLocalStore::install(nullptr);
        platform::LocalDatabase::install(nullptr);
    }

    // Turns the callback interface into a blocking call. The outcome stays 0 while waiting, then
    // becomes 1 or -1. No frame loop runs here, so each pass itself steps the clock, the HTTP
    // client, the backend and the facade. The callbacks write to a local variable, so the function
    // must not return before one has run.
    bool synchronise() {
        int outcome = 0;
        facade->synchronizeData([&] { outcome = 1; }, [&] { outcome = -1; });
        while (outcome == 0) {
            Time::i().update();
            platform::HttpClient::i().poll();
            platform::Backend::i().poll();
            facade->update();
        }
        return outcome > 0;
    }
};

void BM_FullSync(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        // Inside the timed loop, so its cost counts with that of the synchronisation.
        game.facade->consumePowerup("hammer", nullptr);
        if (!game.synchronise()) state.SkipWithError("a synchronisation failed");
    }
}
BENCHMARK(BM_FullSync)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemoryOver1000Syncs(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        // Warm-up: caches and pools reach their working size first.
        for (int k = 0; k < 50; ++k) game.synchronise();
        // Read only after the warm-up, so the growth covers the 1,000 synchronisations that follow
        // and not the first 50.
        const size_t before = residentBytes();
        for (int k = 0; k < 1000; ++k) {
            game.facade->consumePowerup("hammer", nullptr);
            game.synchronise();
        }
        state.counters["growthKB"] = static_cast<double>(residentBytes() - std::min(before, residentBytes())) / 1024;
    }
}
// One iteration is enough, as the body repeats the synchronisation itself.
BENCHMARK(BM_MemoryOver1000Syncs)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
