/*
 * Sets up a facade whose workers talk to a scripted backend, and gives tests the two halves of a
 * synchronisation. startSync() asks the facade for one, runs a frame so that it starts, and admits
 * the worker if there is no live connection; acknowledge() then answers the newest "sync" found in
 * the room. Both work on the shared room field, so acknowledge() and lastRequest() need a
 * startSync(), or a room assigned by the test, before them. Time moves only when a test calls
 * step().
 */
#pragma once

#include "LogicTest.h"
#include "ScriptedBackend.h"

#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/pio/authenticators/SimpleUsersAuthenticator.h"
#include "platform/core/ResetRegistry.h"
#include "protocol/SyncMessages.h"

#include <memory>

// The offline facade with real workers over a scripted backend: the test plays the server's part message by
// message.
class SyncFixture : public LogicTest {
protected:
    SyncFixture() {
        auto scripted = std::make_unique<ScriptedBackend>();
        // The raw pointer is taken before the move, because scripted is empty once install() has
        // the object.
        backend = scripted.get();
        zarrow::platform::Backend::install(std::move(scripted));
        auto auth = std::make_shared<zarrow::SimpleUsersAuthenticator>(nullptr, "mobile");
        // The factory captures this to count the workers it makes, so it must not run after the
        // fixture is gone.
        facade = std::make_shared<zarrow::OfflineLogicFacade>([this, auth] {
            ++workersMade;
            return std::make_shared<zarrow::PIOLogicFacade>(auth, nullptr);
        });
        facade->init(nullptr, [](const std::string&) {});
        services->setPlayerIO(facade);
        services->network = true;
    }
    ~SyncFixture() override {
        // The services are detached first, then the fixture's own reference goes, and the global
        // state is reset last, when neither is still held here.
        services->setPlayerIO(nullptr);
        facade.reset();
        zarrow::platform::ResetRegistry::resetAll();
    }

    zarrow::OnlineData& online() { return facade->onlineData(); }
    zarrow::Account& account() { return facade->account(); }

    // One frame of 1/24 s.
    void step() {
        // 1/24 s is 41.67 ms, rounded up to 42, so 24 steps cover 1008 ms and a loop of whole
        // seconds never falls short.
        clock->advance(42);
        frame();
        facade->update();
    }

    // Plays the server through the log-in, the join and the account preparation; returns the room.
    std::shared_ptr<ScriptedRoom> admit() {
        backend->acceptLogIn();
        auto joined = backend->acceptJoin();
        joined->deliver(zarrow::platform::GameMessage("prepareAccountAck").add("9.9.9"));
        return joined;
    }

    // A synchronisation from the request to the sent "sync", over a new connection.
    void startSync(zarrow::LogicFacade::Callback onOk = nullptr, zarrow::LogicFacade::Callback onError = nullptr) {
        facade->synchronizeData(std::move(onOk), std::move(onError));
        step();
        // A live connection is reused, so a second synchronisation in the same test adds its
        // messages to the same room's list.
        if (!room || !online().connected()) room = admit();
    }

    zarrow::sync::SyncRequest lastRequest() {
        // Searched from the newest back, since the list also holds earlier requests and other
        // message types.
        for (auto it = room->sent.rbegin(); it != room->sent.rend(); ++it)
            if (it->type() == "sync") return zarrow::sync::SyncRequest::read(*it);
        throw std::logic_error("no sync sent");
    }

    // The server's answer to the last request, after `edit`.
    void acknowledge(const std::function<void(zarrow::sync::SyncAck&)>& edit = nullptr) {
        const zarrow::sync::SyncRequest request = lastRequest();
        zarrow::sync::SyncAck ack;
        ack.book = request.book;
        ack.lives = request.lives;
        ack.lifeInterval = 20;
        ack.country = "ES";
        ack.registerTime = 1000;
        ack.hammer = 1;
        ack.machine = 1;
        ack.moves = 1;
        ack.time = 1;
        ack.levels = request.levels;
        ack.regions = request.regions;
        ack.newAchievements = request.newAchievements;
        ack.streak = request.streak;
        ack.levelsAvailable = 88;
        ack.completedBooks = request.completedBooks;
        ack.puzzles = request.puzzles;
        ack.syncId = request.syncId;
        // Runs after the defaults are filled in, so a test changes just the fields it cares about
        // and can break even the echoed book or syncId.
        if (edit) edit(ack);
        room->deliver(ack.toMessage());
    }

    size_t syncsSent() const {
        size_t n = 0;
        for (const auto& m : room->sent) n += m.type() == "sync";
        return n;
    }

    ScriptedBackend* backend = nullptr;
    std::shared_ptr<zarrow::OfflineLogicFacade> facade;
    std::shared_ptr<ScriptedRoom> room;
    int workersMade = 0;
};
