// The game server under a steady crowd: 500 players, each from a loopback address of its own, logged in and in
// their own room, each syncing once a second for a minute against the in-process server with its database on disk
// (TMPDIR decides where). Every sync carries the same 30 levels, one of them with a better score each time, so the
// accounts keep their size and what grows with time is the server's own. Reports the sync's latency percentiles (send to ack) and the process's resident
// memory after the crowd joined, halfway and at the end. Targets: p99 under 50 ms; memory flat (no growth with time).
// ZARROW_SOAK_SECONDS and ZARROW_SOAK_PLAYERS change the length and the crowd.
#include "GameServer.h"
#include "ResidentMemory.h"
#include "platform/device/TempDataDirectory.h"
#include "server/RawPeer.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>

using namespace zarrow;

namespace {

constexpr size_t THREADS = 10;

size_t fromEnvironment(const char* name, size_t fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? static_cast<size_t>(std::atoi(text)) : fallback;
}

std::string addressOf(size_t player) {
    return "127.1." + std::to_string(player / 250) + "." + std::to_string(player % 250 + 1);
}

struct Player {
    rawpeer::Session session;
    std::unique_ptr<rawpeer::Room> room;
    std::vector<sync::LevelRecord> levels;
    int syncs = 0;
};

void BM_ServerSoak(benchmark::State& state) {
    const size_t players = fromEnvironment("ZARROW_SOAK_PLAYERS", 500);
    const auto length = std::chrono::seconds(fromEnvironment("ZARROW_SOAK_SECONDS", 60));
    // Each player's two sockets, the server's two, and some to spare.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 4 * players + 256));
    ::setrlimit(RLIMIT_NOFILE, &files);

    for (auto _ : state) {
        TempDataDirectory data;
        std::ofstream quiet("/dev/null");
        server::GameServer::Options options;
        options.dataDirectory = data.path();
        options.log = &quiet;
        // Log-ins are not what is measured: the least hashing cost lets 500 register in a moment.
        options.store.passwordCost = server::PasswordCost{1, 8 * 1024};
        server::GameServer server(options);
        server.start();

        std::vector<Player> crowd(players);
        for (size_t k = 0; k < players; ++k) {
            const auto session = rawpeer::logIn(server.httpPort(), "soak" + std::to_string(k), "password-of-a-player",
                                                false, addressOf(k));
            if (!session) return state.SkipWithError("a player could not register");
            crowd[k].session = *session;
            crowd[k].room = std::make_unique<rawpeer::Room>(server.roomPort(), session->token, addressOf(k));
            if (!crowd[k].room->open() || !crowd[k].room->join(session->userId))
                return state.SkipWithError("a player could not join their room");
        }
        const long residentJoined = bench::residentKiB();
        std::atomic<long> residentHalfway{0};

        std::mutex merge;
        std::vector<double> latencies;
        std::atomic<size_t> failures{0};
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + length;
        std::vector<std::thread> threads;
        for (size_t t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                std::vector<double> mine;
                std::vector<Player*> share;
                for (size_t k = t; k < players; k += THREADS) share.push_back(&crowd[k]);
                if (share.empty()) return;
                // Each player's sync at its own moment of the second, so the crowd syncs evenly.
                const auto slot = std::chrono::microseconds(1'000'000 / share.size());
                auto next = start + std::chrono::microseconds(t * 1'000'000 / players);
                while (std::chrono::steady_clock::now() < end) {
                    for (Player* p : share) {
                        std::this_thread::sleep_until(next);
                        next += slot;
                        sync::SyncRequest request = sync::SyncRequest::read(
                            rawpeer::syncOf(p->session.userId + "-" + std::to_string(++p->syncs)));
                        if (p->levels.empty()) p->levels.assign(30, sync::LevelRecord{2, 1000, {}});
                        p->levels[size_t(p->syncs) % p->levels.size()].score += 10;
                        request.levels = p->levels;
                        const auto sent = std::chrono::steady_clock::now();
                        const auto ack = p->room->send(request.toMessage()) ? p->room->receiveType("syncAck", 5000)
                                                                             : std::nullopt;
                        if (!ack) {
                            ++failures;
                            continue;
                        }
                        mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
                                           .count());
                    }
                    if (t == 0 && residentHalfway == 0 && std::chrono::steady_clock::now() - start >= length / 2)
                        residentHalfway = bench::residentKiB();
                }
                std::lock_guard lock(merge);
                latencies.insert(latencies.end(), mine.begin(), mine.end());
            });
        }
        for (std::thread& t : threads) t.join();
        const long residentEnd = bench::residentKiB();
        server.stop();

        std::sort(latencies.begin(), latencies.end());
        auto percentile = [&](double p) {
            if (latencies.empty()) return 0.0;
            return latencies[std::min(latencies.size() - 1, static_cast<size_t>(p * double(latencies.size())))];
        };
        state.counters["players"] = static_cast<double>(players);
        state.counters["syncs"] = static_cast<double>(latencies.size());
        state.counters["failed"] = static_cast<double>(failures.load());
        state.counters["p50_ms"] = percentile(0.50);
        state.counters["p90_ms"] = percentile(0.90);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["max_ms"] = latencies.empty() ? 0.0 : latencies.back();
        state.counters["rss_joined_MiB"] = double(residentJoined) / 1024;
        state.counters["rss_halfway_MiB"] = double(residentHalfway.load()) / 1024;
        state.counters["rss_end_MiB"] = double(residentEnd) / 1024;
    }
}
BENCHMARK(BM_ServerSoak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
