#pragma once

#include "logic/LogicTest.h"

#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/pio/authenticators/SimpleUsersAuthenticator.h"
#include "platform/backend/Backend.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Settings.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// The game's client side over the real network stack: the offline facade with real workers, the device account in
// temporary stores, the settings pointing at a server, and a frame loop that polls the network as the game's does.
class ClientFixture : public LogicTest {
protected:
    ClientFixture() { services->network = true; }
    ~ClientFixture() override {
        facade.reset();
        zarrow::platform::ResetRegistry::resetAll();
    }

    void pointAt(const std::string& backendUrl, const std::string& roomUrl, const std::string& fileStoreUrl) {
        auto settings = zarrow::platform::Settings::parse(
            "GAME_ID=zarrow-test\nBACKEND_URL=" + backendUrl + "\nROOM_URL=" + roomUrl + "\nFILE_STORE_URL=" +
                fileStoreUrl + "\n",
            [](const std::string&) { return std::nullopt; });
        zarrow::platform::Settings::install(std::move(settings));
    }

    // The game as it starts: one authenticator for the run, a worker per reconnection; `platform` makes each
    // worker's social-platform facade and `payments` its payments at each join. What the facade reports to the
    // game's error handler is kept in `errors`.
    void startGame(zarrow::SimpleUsersAuthenticator::FacadeFactory platform = nullptr,
                   zarrow::PIOLogicFacade::PaymentsFactory payments = nullptr) {
        facade.reset();
        authenticator = std::make_shared<zarrow::SimpleUsersAuthenticator>(std::move(platform), "mobile");
        auto auth = authenticator;
        facade = std::make_shared<zarrow::OfflineLogicFacade>(
            [auth, payments] { return std::make_shared<zarrow::PIOLogicFacade>(auth, payments); },
            [auth] { return auth->getUserID(); });
        facade->init(nullptr, [this](const std::string& e) { errors.push_back(e); });
        services->setPlayerIO(facade);
    }

    // One frame of the game's loop, 1/24 s of game time; with `timeFollowsWall`, the wall time since the last frame
    // (1 ms to 1/24 s), so that the game's time-outs cannot run out before a server slowed by a loaded machine answers.
    void frame() {
        const auto now = std::chrono::steady_clock::now();
        const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(now - m_lastFrame).count();
        m_lastFrame = now;
        clock->advance(timeFollowsWall ? std::clamp<long long>(wall, 1, 42) : 42);
        zarrow::Time::i().update();
        zarrow::platform::HttpClient::i().poll();
        zarrow::platform::Backend::i().poll();
        facade->update();
    }

    // Frames until `done` or until `seconds` of wall time have passed; false on the time-out.
    bool runUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    // Asks for a synchronisation and runs frames until it ends; the outcome is "ok" or "error".
    std::string synchronise(double seconds = 20) {
        std::string outcome;
        facade->synchronizeData([&] { outcome = "ok"; }, [&] { outcome = "error"; });
        if (!runUntil([&] { return !outcome.empty(); }, seconds)) return "stuck";
        return outcome;
    }

    std::string userName() { return authenticator->getUserID(); }

    std::shared_ptr<zarrow::SimpleUsersAuthenticator> authenticator;
    std::shared_ptr<zarrow::OfflineLogicFacade> facade;
    std::vector<std::string> errors;
    bool timeFollowsWall = false;

private:
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();
};
