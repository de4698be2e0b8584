#pragma once

#include "logic/LogicFacade.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class Account;

// The offline facade's link to the game server: it owns the current server worker, decides when a
// synchronisation runs, calls the callbacks queued for it and passes the online-only operations on to the worker.
// A synchronisation runs only when something asked for one, at the next frame; all requests before it make one.
//
// The game-server client plugs in through the worker factory; until the synchronisation exchange exists, every
// synchronisation ends in the offline outcome, which runs the error callbacks queued for it.
class OnlineData {
public:
    using Callback = LogicFacade::Callback;
    using ErrorHandler = LogicFacade::ErrorHandler;
    // Builds a new server worker, not yet started; null while the game has no server client.
    using WorkerFactory = std::function<std::shared_ptr<LogicFacade>()>;

    OnlineData(Account& account, WorkerFactory workerFactory);
    OnlineData(const OnlineData&) = delete;
    OnlineData& operator=(const OnlineData&) = delete;

    // Star-minigame values the server sends with each acknowledgement.
    int32_t quorMinStars() const { return m_quorMinStars; }
    int32_t quorSpentStars() const { return m_quorSpentStars; }
    int32_t quorShotsCount() const { return m_quorShotsCount; }
    bool firstTime() const { return m_firstTime; }

    void setErrorHandler(ErrorHandler handler) { m_errorHandler = std::move(handler); }
    // Asks for a synchronisation at the next frame; each callback given runs once, on the outcome of the
    // synchronisation that serves this request.
    void synchronizeData(Callback onOk = nullptr, Callback onError = nullptr);
    // Once per frame.
    void update();
    // Replaces the worker by a new one and starts it; a reconnection already under way fails this one at once.
    // Returns the current worker.
    std::shared_ptr<LogicFacade> performReconnection(Callback onOk, Callback onError);
    bool connected() const;
    void disconnect();

    const std::shared_ptr<LogicFacade>& worker() const { return m_worker; }
    // A synchronisation waits for the next frame.
    bool synchronisationRequested() const { return m_heartbeatDelay < 0; }
    bool synchronising() const { return m_synchronising; }
    bool syncAtLeastOnce() const { return m_syncAtLeastOnce; }

    // Runs the call on the worker while connected; otherwise the error handler gets the text and nothing else
    // happens.
    void passOn(const std::string& errorText, const std::function<void(LogicFacade&)>& call);
    // Runs the call on the worker while connected; otherwise nothing happens.
    void whileConnected(const std::function<void(LogicFacade&)>& call);
    // Runs the call on the worker without a connection test; without a worker nothing happens.
    void forward(const std::function<void(LogicFacade&)>& call);

private:
    void sendSynchronisation();
    void offlineOutcome();

    [[maybe_unused]] Account& m_account; // read and merged by the synchronisation exchange
    WorkerFactory m_workerFactory;
    std::shared_ptr<LogicFacade> m_worker;
    ErrorHandler m_errorHandler;
    int32_t m_quorMinStars = 30;
    int32_t m_quorSpentStars = 0;
    int32_t m_quorShotsCount = 0;
    bool m_firstTime = false;
    double m_heartbeatDelay;
    bool m_synchronising = false;
    bool m_syncAtLeastOnce = false;
    bool m_reconnecting = false;
    std::vector<Callback> m_successCallbacks;
    std::vector<Callback> m_errorCallbacks;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
