#include "logic/concrete/offline/OnlineData.h"

#include "foundation/Time.h"
#include "logic/LogicServices.h"

#include <limits>

namespace zarrow {

namespace {
constexpr double IDLE = std::numeric_limits<double>::infinity();
} // namespace

OnlineData::OnlineData(Account& account, WorkerFactory workerFactory)
    : m_account(account), m_workerFactory(std::move(workerFactory)), m_heartbeatDelay(IDLE) {
    if (m_workerFactory) m_worker = m_workerFactory();
}

void OnlineData::synchronizeData(Callback onOk, Callback onError) {
    m_heartbeatDelay = -1;
    if (onOk) m_successCallbacks.push_back(std::move(onOk));
    if (onError) m_errorCallbacks.push_back(std::move(onError));
}

void OnlineData::update() {
    m_heartbeatDelay -= Time::i().elapsedTime();
    if (!(m_heartbeatDelay < 0) || m_synchronising) return;
    m_synchronising = true;
    if (connected()) {
        sendSynchronisation();
    } else if (!LogicServices::i().isNetworkConnected()) {
        offlineOutcome();
    } else {
        performReconnection([this, alive = m_lifetime.token()] { if (alive) sendSynchronisation(); },
                            [this, alive = m_lifetime.token()] { if (alive) offlineOutcome(); });
    }
}

void OnlineData::sendSynchronisation() {
    // The "sync" exchange with the server plugs in here. Without it nothing reaches the server, which is the
    // offline outcome, not a success.
    offlineOutcome();
}

void OnlineData::offlineOutcome() {
    // Taken out first: a callback that asks for a synchronisation queues for the next one instead of being dropped.
    std::vector<Callback> errors = std::move(m_errorCallbacks);
    m_errorCallbacks.clear();
    m_successCallbacks.clear();
    for (const Callback& callback : errors) callback();
    m_synchronising = false;
    // A request made by one of the callbacks waits for an answer of its own.
    const bool waiting = !m_successCallbacks.empty() || !m_errorCallbacks.empty();
    m_heartbeatDelay = waiting ? -1 : IDLE;
}

std::shared_ptr<LogicFacade> OnlineData::performReconnection(Callback onOk, Callback onError) {
    if (m_reconnecting || !m_workerFactory) {
        if (onError) onError();
        return m_worker;
    }
    m_reconnecting = true;
    if (m_worker) m_worker->disconnect();
    m_worker = m_workerFactory();
    if (!m_worker) {
        m_reconnecting = false;
        if (onError) onError();
        return m_worker;
    }
    // The worker may report errors for as long as it lives; only its first outcome ends the reconnection.
    auto ended = std::make_shared<bool>(false);
    auto finish = [this, alive = m_lifetime.token(), ended](const Callback& callback) {
        if (*ended || !alive) return;
        *ended = true;
        m_reconnecting = false;
        if (callback) callback();
    };
    m_worker->init([finish, onOk] { finish(onOk); },
                   [finish, onError](const std::string&) { finish(onError); });
    return m_worker;
}

bool OnlineData::connected() const {
    return m_worker && m_worker->connected();
}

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
