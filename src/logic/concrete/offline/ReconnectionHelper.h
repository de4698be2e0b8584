#pragma once

#include "logic/concrete/pio/PIOLogicFacade.h"

#include <functional>
#include <memory>

namespace zarrow {

// One full reconnection: a new worker logs in, joins its room and prepares the account; then the content is taken
// from the backend's file store too and the current book's progress file is reloaded. Exactly one of the two
// sequences runs, once: a later error of the worker (a payments error, a failed rejoin) runs nothing more.
class ReconnectionHelper : public std::enable_shared_from_this<ReconnectionHelper> {
public:
    using Callback = std::function<void()>;
    using WorkerFactory = std::function<std::shared_ptr<PIOLogicFacade>()>;

    ReconnectionHelper(WorkerFactory factory, PIOLogicFacade::MessageHandler syncAckHandler, Callback onSuccess,
                       Callback onFailure);

    // Builds and starts the worker; null when the factory makes none (then the failure sequence has run).
    std::shared_ptr<PIOLogicFacade> start();
    // Ends the reconnection with its failure sequence unless it has ended.
    void abandon() { finish(false); }
    bool ended() const { return m_ended; }

private:
    void finish(bool success);

    WorkerFactory m_factory;
    PIOLogicFacade::MessageHandler m_syncAckHandler;
    Callback m_onSuccess;
    Callback m_onFailure;
    bool m_ended = false;
};

} // namespace zarrow
