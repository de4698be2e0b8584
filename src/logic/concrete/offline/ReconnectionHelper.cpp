/*
 * Carries one reconnection from a new worker to the loading of the backend's content and reports
 * its end once. start() builds the worker and hands it callbacks; the success path goes on to
 * useBackendContent, whose two callbacks meet the worker's error callback in finish().
 */
#include "logic/concrete/offline/ReconnectionHelper.h"

#include "logic/LogicServices.h"

namespace zarrow {

ReconnectionHelper::ReconnectionHelper(WorkerFactory factory, PIOLogicFacade::MessageHandler syncAckHandler,
                                       Callback onSuccess, Callback onFailure)
    : m_factory(std::move(factory)), m_syncAckHandler(std::move(syncAckHandler)), m_onSuccess(std::move(onSuccess)),
      m_onFailure(std::move(onFailure)) {}

std::shared_ptr<PIOLogicFacade> ReconnectionHelper::start() {
    std::shared_ptr<PIOLogicFacade> worker = m_factory ? m_factory() : nullptr;
    if (!worker) {
        finish(false);
        return nullptr;
    }
    // Registered at every join, so an acknowledgement over a rejoined room still finds its handler.
    if (m_syncAckHandler) worker->addJoinHandler("syncAck", m_syncAckHandler);
    // The callbacks hold weak references, so they keep neither the helper nor the worker alive;
    // how long both live is up to their owner.
    std::weak_ptr<ReconnectionHelper> weak = weak_from_this();
    std::weak_ptr<PIOLogicFacade> weakWorker = worker;
    worker->init(
        [weak, weakWorker] {
            auto self = weak.lock();
            auto joined = weakWorker.lock();
            if (!self || !joined || self->m_ended) return;
            LogicServices::i().useBackendContent(
                joined->client(), [weak] { if (auto s = weak.lock()) s->finish(true); },
                [weak] { if (auto s = weak.lock()) s->finish(false); });
        },
        [weak](const std::string&) {
            if (auto self = weak.lock()) self->finish(false);
        });
    return worker;
}

void ReconnectionHelper::finish(bool success) {
    if (m_ended) return;
    m_ended = true;
    // Moved out and both fields emptied before the call, so captures are released and a nested
    // finish() returns at m_ended.
    Callback callback = success ? std::move(m_onSuccess) : std::move(m_onFailure);
    m_onSuccess = nullptr;
    m_onFailure = nullptr;
    if (callback) callback();
}

} // namespace zarrow
