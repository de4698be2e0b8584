#pragma once

#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/concrete/offline/SyncHelper.h"
#include "logic/concrete/pio/PIOLogicFacade.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class Account;
class ReconnectionHelper;

// The offline facade's link to the game server: it owns the current server worker, decides when a
// synchronisation runs, has SyncHelper write and merge it, calls the callbacks queued for it, shows the status
// picture in the corner and passes the online-only operations on to the worker. A synchronisation runs only when
// something asked for one, at the next frame; all requests before it make one.
//
// A synchronisation always ends: its acknowledgement is handled on every room the worker joins, SYNC_TIME_OUT
// seconds of frame time without one end it offline (and close the room), and a worker destroyed under it ends it
// offline too.
class OnlineData {
public:
    using Callback = LogicFacade::Callback;
    using ErrorHandler = LogicFacade::ErrorHandler;
    // Builds a new server worker, not yet started; null while the game has no server client.
    using WorkerFactory = std::function<std::shared_ptr<PIOLogicFacade>()>;

    static constexpr double SYNC_TIME_OUT = 20;
    static constexpr double LOADING_SHOWN = 20;
    static constexpr double OUTCOME_SHOWN = 5;

    OnlineData(Account& account, WorkerFactory workerFactory);
    ~OnlineData();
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
    std::shared_ptr<PIOLogicFacade> performReconnection(Callback onOk, Callback onError);
    bool connected() const;
    void disconnect();
    std::optional<std::string> getTopPlayer(int32_t level) const { return std::nullopt; }

    const std::shared_ptr<PIOLogicFacade>& worker() const { return m_worker; }
    // A synchronisation waits for the next frame.
    bool synchronisationRequested() const { return m_heartbeatDelay < 0; }
    bool synchronising() const { return m_synchronising; }
    bool syncAtLeastOnce() const { return m_syncAtLeastOnce; }
    SyncHelper& syncHelper() { return m_syncHelper; }
    // The picture in the corner and its time left; none when nothing is shown.
    std::optional<LogicServices::StatusPicture> shownPicture() const {
        return m_pictureTimeLeft > 0 ? m_shownPicture : std::nullopt;
    }
    double pictureTimeLeft() const { return m_pictureTimeLeft; }

    // Runs the call on the worker while connected; otherwise the error handler gets the text and nothing else
    // happens.
    void passOn(const std::string& errorText, const std::function<void(LogicFacade&)>& call);
    // Runs the call on the worker while connected; otherwise nothing happens.
    void whileConnected(const std::function<void(LogicFacade&)>& call);
    // Runs the call on the worker without a connection test; without a worker nothing happens.
    void forward(const std::function<void(LogicFacade&)>& call);

private:
    void startSynchronisation();
    void sendSynchronisation();
    void onSyncAck(const platform::GameMessage& message);
    void successOutcome(const SyncHelper::Result& merged);
    void offlineOutcome();
    void endSynchronisation(bool wantAnother);
    void showPicture(LogicServices::StatusPicture picture, double seconds);
    void stepPicture(double elapsed);

    Account& m_account;
    WorkerFactory m_workerFactory;
    std::shared_ptr<PIOLogicFacade> m_worker;
    std::shared_ptr<ReconnectionHelper> m_reconnection;
    SyncHelper m_syncHelper;
    ErrorHandler m_errorHandler;
    int32_t m_quorMinStars = 30;
    int32_t m_quorSpentStars = 0;
    int32_t m_quorShotsCount = 0;
    bool m_firstTime = false;
    double m_heartbeatDelay;
    bool m_synchronising = false;
    // The request went out on the current worker's room and waits for its acknowledgement.
    bool m_syncSent = false;
    // A request came while the synchronisation was under way: what it reports has not reached the server.
    bool m_requestedDuringSync = false;
    double m_syncTimeLeft = 0;
    uint64_t m_syncRound = 0;
    bool m_syncAtLeastOnce = false;
    bool m_reconnecting = false;
    std::optional<LogicServices::StatusPicture> m_shownPicture;
    double m_pictureTimeLeft = -1;
    std::vector<Callback> m_successCallbacks;
    std::vector<Callback> m_errorCallbacks;
    PIOLogicFacade::MessageHandler m_syncAckEntry;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
