/*
 * Keeps commands for the external game services in the local store and sends them one at a time.
 * queueCommand merges or appends and then calls consume, which starts the first entry; the
 * command's answer or the timeout ends in finish, which updates the list and goes on. While a
 * command is under way its entry stays at index 0, and the other methods rely on that position.
 */
#include "services/GameServiceCommandsQueue.h"

#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "platform/device/KeyValueStore.h"
#include "services/GameServiceCommand.h"
#include "services/ZarrowExternalGameServices.h"
#include "util/OneShotTimer.h"

#include <iostream>

namespace zarrow {

namespace {

// Two plain forms share a slot when they have the same type and the same board or achievement;
// unknown types never match, so they are not merged.
bool sameSlot(const platform::ObjectValue& a, const platform::ObjectValue& b) {
    if (!a.is_object() || !b.is_object() || a.value("type", "") != b.value("type", "")) return false;
    if (a.value("type", "") == "leaderboard") return a.contains("leaderboard") && a["leaderboard"] == b["leaderboard"];
    if (a.value("type", "") == "achievement") return a.contains("achievement") && a["achievement"] == b["achievement"];
    return false;
}

} // namespace

GameServiceCommandsQueue::GameServiceCommandsQueue() = default;
GameServiceCommandsQueue::~GameServiceCommandsQueue() = default;

platform::ObjectValue GameServiceCommandsQueue::commandList(const platform::ObjectValue& stored) {
    // Null means nothing was stored yet, which is normal and so is not reported.
    if (stored.is_null()) return platform::ObjectValue::array();
    const auto list = stored.is_object() ? stored.find("commands") : stored.end();
    if (stored.is_object() && list != stored.end() && list->is_array()) return *list;
    std::cerr << "zarrow: " << STORE_NAME << "/" << STORE_KEY
              << ": the stored game-service commands are not a record with a \"commands\" list; they are dropped\n";
    return platform::ObjectValue::array();
}

platform::ObjectValue GameServiceCommandsQueue::readCommands() {
    try {
        return commandList(platform::KeyValueStore::getLocal(STORE_NAME).get(STORE_KEY));
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << STORE_NAME << "/" << STORE_KEY << ": " << e.what() << "\n";
    }
    return platform::ObjectValue::array();
}

void GameServiceCommandsQueue::writeCommands(platform::ObjectValue commands) {
    try {
        auto& store = platform::KeyValueStore::getLocal(STORE_NAME);
        platform::ObjectValue record = platform::ObjectValue::object();
        record["commands"] = std::move(commands);
        store.set(STORE_KEY, std::move(record));
        store.flush();
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << STORE_NAME << "/" << STORE_KEY << ": the game-service commands were not stored: "
                  << e.what() << "\n";
    }
}

void GameServiceCommandsQueue::queueCommand(const GameServiceCommand& command) {
    platform::ObjectValue commands = readCommands();
    platform::ObjectValue plain = command.toPlainObject();
    // The entry under way is left alone: its answer removes it.
    bool merged = false;
    // With a command under way the search starts at index 1. A waiting score of 500 becomes 700
    // when 700 is queued and stays 500 when 300 is queued; a repeated achievement changes nothing.
    for (size_t k = m_underWay ? 1 : 0; k < commands.size() && !merged; ++k) {
        platform::ObjectValue& entry = commands[k];
        if (!sameSlot(entry, plain)) continue;
        merged = true;
        if (plain.value("type", "") == "leaderboard" && entry.value("score", 0.0) < plain.value("score", 0.0))
            entry["score"] = plain["score"];
    }
    if (!merged) {
        commands.push_back(std::move(plain));
        // The oldest waiting command gives way, never the one under way.
        const size_t first = m_underWay ? 1 : 0;
        // With 200 entries stored, the new one makes 201, and index 0 is erased, or index 1 when
        // index 0 is under way.
        if (commands.size() > MAX_COMMANDS && commands.size() > first) {
            commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(first));
            std::cerr << "zarrow: game services: more than " << MAX_COMMANDS
                      << " commands wait; the oldest is dropped\n";
        }
    }
    writeCommands(std::move(commands));
    // Comes after the write because consume reads the list from the store again.
    consume();
}

void GameServiceCommandsQueue::consume() {
    // Goes round again only after removing an entry that gives no command, so one unreadable
    // record does not hold up those behind it.
    while (!m_underWay) {
        platform::ObjectValue commands = readCommands();
        if (commands.empty()) return;
        std::unique_ptr<GameServiceCommand> command = GameServiceCommand::createCommand(commands[0]);
        if (!command) {
            commands.erase(commands.begin());
            writeCommands(std::move(commands));
            continue;
        }
        // Signed out, every command would fail: the list waits.
        if (!ZarrowExternalGameServices::instance().isSignedIn()) return;
        // Set before executeCommand, as a command may answer inside that call and finish ignores
        // answers while nothing is under way.
        m_underWay = true;
        const uint64_t attempt = ++m_attempt;
        const platform::Lifetime::Token token = m_lifetime.token();
        if (!m_timeout) m_timeout = OneShotTimer::make();
        // Started before the command runs, so that an immediate answer stops it; started
        // afterwards, it would keep running for a command already finished.
        m_timeout->start(ANSWER_TIMEOUT, [this, token, attempt] {
            if (token) finish(attempt, false);
        });
        command->executeCommand([this, token, attempt] { if (token) finish(attempt, true); },
                                [this, token, attempt] { if (token) finish(attempt, false); });
        return;
    }
}

void GameServiceCommandsQueue::finish(uint64_t attempt, bool succeeded) {
    // A late answer to a command that already timed out, or a second answer, changes nothing.
    if (!m_underWay || attempt != m_attempt) return;
    m_underWay = false;
    // Makes the finished number stale at once: after attempt 7 the counter is 8 and the next
    // command gets 9, so a late answer carrying 7 matches neither.
    ++m_attempt;
    if (m_timeout) m_timeout->stop();
    // Read afresh, since queueCommand may have changed the entries behind the first while the
    // answer was awaited.
    platform::ObjectValue commands = readCommands();
    if (!commands.empty()) {
        platform::ObjectValue first = std::move(commands[0]);
        commands.erase(commands.begin());
        // A failed command goes to the back, so [A, B] becomes [B, A] and A does not block B.
        if (!succeeded) commands.push_back(std::move(first));
        writeCommands(std::move(commands));
    }
    if (succeeded) {
        consume();
        return;
    }
    if (!ZarrowExternalGameServices::instance().isSignedIn()) return;
    // The delay keeps a run of failing commands from retrying in a tight loop; the token drops the
    // call if the queue is gone by then.
    Time::i().deferredProcesses().addProcess(RETRY_DELAY, [this, token = m_lifetime.token()] {
        if (token) consume();
    });
}

} // namespace zarrow
