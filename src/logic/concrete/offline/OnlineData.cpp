/*
 * Runs the account's synchronisation with the game server as a state machine driven once per
 * frame. A request only sets m_heartbeatDelay below zero; the next update outside a running
 * synchronisation starts one, reconnects first if there is no connected worker, then sends the
 * request and waits for onSyncAck or the time-out. Both outcomes pass through endSynchronisation,
 * which decides whether another round follows. m_syncSent says whether an acknowledgement is
 * awaited, and m_syncRound keeps callbacks of an old reconnection away from a later round.
 */
#include "logic/concrete/offline/OnlineData.h"

#include "foundation/Time.h"
#include "logic/StatsVO.h"
#include "logic/concrete/offline/ReconnectionHelper.h"
#include "logic/concrete/offline/entities/Account.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace zarrow {

namespace {
// Infinity less a frame's time is still infinity, so an idle delay never counts down to a start.
constexpr double IDLE = std::numeric_limits<double>::infinity();
} // namespace

OnlineData::OnlineData(Account& account, WorkerFactory workerFactory)
    : m_account(account), m_workerFactory(std::move(workerFactory)), m_syncHelper(account), m_heartbeatDelay(IDLE) {
    // One entry serves every worker made by performReconnection; each ReconnectionHelper registers
    // it on its own worker.
    m_syncAckEntry = std::make_shared<const std::function<void(const platform::GameMessage&)>>(
        [this, alive = m_lifetime.token()](const platform::GameMessage& message) {
            if (alive) onSyncAck(message);
        });
    // The first worker is never started; the first synchronisation finds it not connected.
    if (m_workerFactory) m_worker = m_workerFactory();
}

OnlineData::~OnlineData() {
    if (m_worker) m_worker->destroy();
}

void OnlineData::synchronizeData(Callback onOk, Callback onError) {
    // The flag is needed because the delay set below is overwritten when the running
    // synchronisation ends; successOutcome turns the flag into another round.
    if (m_synchronising) m_requestedDuringSync = true;
    m_heartbeatDelay = -1;
    if (onOk) m_successCallbacks.push_back(std::move(onOk));
    if (onError) m_errorCallbacks.push_back(std::move(onError));
    LogicServices::i().enableSyncBtn(false);
    showPicture(LogicServices::StatusPicture::Loading, LOADING_SHOWN);
}

void OnlineData::update() {
    const double elapsed = Time::i().elapsedTime();
    if (m_worker) m_worker->update();
    m_heartbeatDelay -= elapsed;
    if (m_synchronising) {
        m_syncTimeLeft -= elapsed;
        if (m_syncTimeLeft < 0) {
            // No acknowledgement in time: the room goes (its late answer with it) and the synchronisation ends
            // offline; a reconnection still under way for it ends with it.
            if (m_worker) m_worker->destroy();
            // The local copy keeps the helper alive, as its failure callback clears
            // m_reconnection. That callback may already have run offlineOutcome, hence the second
            // test of m_synchronising.
            if (auto reconnection = m_reconnection) reconnection->abandon();
            if (m_synchronising) offlineOutcome();
        }
    } else if (m_heartbeatDelay < 0) {
        startSynchronisation();
    }
    stepPicture(elapsed);
}

void OnlineData::startSynchronisation() {
    m_synchronising = true;
    m_syncSent = false;
    m_requestedDuringSync = false;
    // These seconds cover reconnecting and waiting for the acknowledgement together; sending does
    // not restart them.
    m_syncTimeLeft = SYNC_TIME_OUT;
    // The callbacks below keep this number. If round 4 times out and round 5 starts, a late
    // callback of round 4 finds 4 != 5 and does nothing.
    const uint64_t round = ++m_syncRound;
    auto alive = m_lifetime.token();
    if (connected()) {
        sendSynchronisation();
    } else if (!LogicServices::i().isNetworkConnected()) {
        offlineOutcome();
    } else {
        // If another reconnection is already under way, the error callback runs at once and this
        // synchronisation ends offline.
        performReconnection(
            [this, alive, round] {
                if (alive && m_synchronising && round == m_syncRound) sendSynchronisation();
            },
            [this, alive, round] {
                if (alive && m_synchronising && round == m_syncRound) offlineOutcome();
            });
    }
}

void OnlineData::sendSynchronisation() {
    if (!m_worker || !m_worker->serviceRoom()) {
        offlineOutcome();
        return;
    }
    showPicture(LogicServices::StatusPicture::Loading, LOADING_SHOWN);
    platform::GameMessage message;
    try {
        message = m_syncHelper.sendSyncRequest();
    } catch (const std::exception&) {
        // The pending request could not be stored: sending it would risk counting the use twice.
        offlineOutcome();
        return;
    }
    // Set before sending, as onSyncAck ignores whatever comes while this is false.
    m_syncSent = true;
    m_worker->send(message);
}

void OnlineData::onSyncAck(const platform::GameMessage& message) {
    // Ignores what comes outside a wait; a stale acknowledgement during a later wait is told apart
    // by its id in handleSyncResponse.
    if (!m_synchronising || !m_syncSent) return;
    SyncHelper::Result merged;
    try {
        merged = m_syncHelper.handleSyncResponse(message);
    } catch (const std::exception&) {
        // A store failure: the account is as it was before the merge.
        offlineOutcome();
        return;
    }
    switch (merged.outcome) {
    case SyncHelper::Outcome::Dropped:
        // The wait goes on: the right acknowledgement may still come, and otherwise the time-out
        // ends it.
        return;
    case SyncHelper::Outcome::Rejected:
        offlineOutcome();
        return;
    case SyncHelper::Outcome::Merged:
    case SyncHelper::Outcome::MergedChangedSince:
        successOutcome(merged);
        return;
    }
}

void OnlineData::successOutcome(const SyncHelper::Result& merged) {
    m_quorMinStars = merged.quorMinStars;
    m_quorSpentStars = merged.quorSpentStars;
    m_quorShotsCount = merged.quorShots;
    m_firstTime = merged.firstTime;
    if (LogicFacade* facade = LogicServices::i().playerIO())
        facade->scheduleLifeNotification(m_account.lives(), m_account.timerNewLife());
    std::vector<Callback> successes = std::move(m_successCallbacks);
    m_successCallbacks.clear();
    m_errorCallbacks.clear();
    // Read before the callbacks run: m_synchronising is still true then, so a request made by one
    // of them sets m_requestedDuringSync, which must not count here. endSynchronisation picks up
    // such a request only if it brought callbacks.
    const bool another = merged.outcome == SyncHelper::Outcome::MergedChangedSince || m_requestedDuringSync;
    for (const Callback& callback : successes) callback();
    showPicture(LogicServices::StatusPicture::Online, OUTCOME_SHOWN);
    endSynchronisation(another);
    LogicServices& services = LogicServices::i();
    services.enableSyncBtn(true);
    if (services.hasMapScreen()) {
        if (LogicFacade* facade = services.playerIO()) {
            auto alive = m_lifetime.token();
            LogicOptions options;
            options.synchronize = false;
            facade->getStats(services.book(), [this, alive](const StatsVO& stats) {
                if (!alive) return;
                // Set only when the statistics arrive, so a merge without a map screen or facade
                // leaves it as it was.
                m_syncAtLeastOnce = true;
                LogicServices::i().statsSynchronised(stats);
            }, options);
        }
    }
}

// Leaves the account's pending request in place, so the next request for the same book repeats its
// id and counts.
void OnlineData::offlineOutcome() {
    if (!m_synchronising) return;
    LogicServices::i().useLocalContent();
    // Taken out first: a callback that asks for a synchronisation queues for the next one instead of being dropped.
    std::vector<Callback> errors = std::move(m_errorCallbacks);
    m_errorCallbacks.clear();
    m_successCallbacks.clear();
    for (const Callback& callback : errors) callback();
    showPicture(LogicServices::StatusPicture::Offline, OUTCOME_SHOWN);
    endSynchronisation(false);
}

void OnlineData::endSynchronisation(bool wantAnother) {
    m_synchronising = false;
    m_syncSent = false;
    // A request made by one of the callbacks waits for an answer of its own; one without callbacks is served by
    // the synchronisation that just ended.
    const bool waiting = !m_successCallbacks.empty() || !m_errorCallbacks.empty();
    // The next round is left to update(); starting it here would nest it inside the end of this
    // one.
    m_heartbeatDelay = waiting || wantAnother ? -1 : IDLE;
}

void OnlineData::showPicture(LogicServices::StatusPicture picture, double seconds) {
    LogicServices& services = LogicServices::i();
    if (!services.canShowStatus()) return;
    if (m_shownPicture && *m_shownPicture != picture) services.hideStatus();
    m_shownPicture = picture;
    m_pictureTimeLeft = seconds;
}

// The opacity follows the time left: 0.5 at 4 seconds, 0 at 3.75 and 1 at 3.25.
void OnlineData::stepPicture(double elapsed) {
    if (!m_shownPicture || !(m_pictureTimeLeft > 0)) return;
    LogicServices& services = LogicServices::i();
    services.showStatus(*m_shownPicture);
    m_pictureTimeLeft -= elapsed;
    if (m_pictureTimeLeft < 0) {
        services.hideStatus();
        m_shownPicture.reset();
        return;
    }
    // Pulses once a second.
    services.setStatusAlpha(0.5 + 0.5 * std::sin(2 * std::numbers::pi * m_pictureTimeLeft));
}

std::shared_ptr<PIOLogicFacade> OnlineData::performReconnection(Callback onOk, Callback onError) {
    if (m_reconnecting || !m_workerFactory) {
        if (onError) onError();
        return m_worker;
    }
    // Set before offlineOutcome below, whose callbacks may ask for a reconnection; that one then
    // fails at once instead of nesting.
    m_reconnecting = true;
    // True only when a request is already out. A reconnection begun by startSynchronisation has
    // m_syncSent false, so its synchronisation goes on.
    const bool orphaned = m_synchronising && m_syncSent;
    if (m_worker) m_worker->destroy();
    // The request went out on the room just closed; its acknowledgement cannot come.
    if (orphaned) offlineOutcome();
    auto alive = m_lifetime.token();
    auto reconnection = std::make_shared<ReconnectionHelper>(
        m_workerFactory, m_syncAckEntry,
        [this, alive, onOk] {
            if (!alive) return;
            m_reconnecting = false;
            m_reconnection = nullptr;
            if (onOk) onOk();
        },
        [this, alive, onError] {
            if (!alive) return;
            m_reconnecting = false;
            m_reconnection = nullptr;
            if (onError) onError();
        });
    // Stored before start(), which fails at once when the factory makes no worker: the failure
    // callback must clear this field after it is set, not before.
    m_reconnection = reconnection;
    m_worker = reconnection->start();
    return m_worker;
}

bool OnlineData::connected() const { return m_worker && m_worker->connected(); }

void OnlineData::disconnect() {
    if (m_worker) m_worker->disconnect();
}

void OnlineData::passOn(const std::string& errorText, const std::function<void(LogicFacade&)>& call) {
    if (connected()) call(*m_worker);
    else if (m_errorHandler) m_errorHandler(errorText);
}

void OnlineData::whileConnected(const std::function<void(LogicFacade&)>& call) {
    if (connected()) call(*m_worker);
}

void OnlineData::forward(const std::function<void(LogicFacade&)>& call) {
    if (m_worker) call(*m_worker);
}

} // namespace zarrow
