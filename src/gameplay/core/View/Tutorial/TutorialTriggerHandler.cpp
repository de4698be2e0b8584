/*
 * Holds what the trigger handlers need to run their callback: the manager, a weak link to the
 * tutorial and a token that tells whether the manager's level still lives. The callback runs
 * through fire(), at once or by way of fireLater().
 */
#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"

namespace zarrow {

TutorialTriggerHandler::TutorialTriggerHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback)
    : m_manager(manager), m_alive(manager.token()), m_owner(std::move(owner)), m_callback(std::move(callback)) {}

EventHub& TutorialTriggerHandler::hub() { return m_manager.hub(); }

const std::string& TutorialTriggerHandler::ownerId() const {
    static const std::string none;
    auto t = m_owner.lock();
    return t ? t->id() : none;
}

void TutorialTriggerHandler::fire() {
    // The token is tested first because m_manager is a plain reference and must not be used once
    // its level has gone.
    if (!m_alive || m_manager.disposed()) return;
    // The callback may hide the tutorial, which lets go of its hide handler: this one.
    auto keep = shared_from_this();
    if (m_callback) m_callback();
}

void TutorialTriggerHandler::fireLater(double seconds) {
    // The closure shares ownership, so the handler outlives its listeners until the delay has run.
    Time::i().deferredProcesses().addProcess(seconds, [self = shared_from_this(), alive = m_alive] {
        if (alive) self->fire();
    });
}

} // namespace zarrow
