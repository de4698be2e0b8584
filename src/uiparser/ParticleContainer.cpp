/*
 * Ties a particle system's running to the container's presence on the stage and routes positions
 * to either the container or the emitter. The stage listeners add the system to a scheduler and
 * start it, or remove and stop it. Every scheduler access goes through activeScheduler, so the
 * system has to be moved whenever that choice changes while it is running.
 */
#include "uiparser/ParticleContainer.h"

#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"

#include <limits>

namespace zarrow {

using platform::Event;

ParticleContainer::ParticleContainer(std::string_view description, std::shared_ptr<platform::Texture> texture,
                                     bool moveEmitter, const std::string& source)
    : m_system(std::make_shared<platform::ParticleSystem>(description, std::move(texture), source)),
      m_emissionTime(m_system->config().duration), m_moveEmitter(moveEmitter) {
    // An endless effect has an infinite duration; the largest finite double stands in for it, so
    // start gets a finite time.
    if (m_emissionTime == std::numeric_limits<double>::infinity()) m_emissionTime = std::numeric_limits<double>::max();
    addChild(m_system);
    addEventListener(platform::DisplayEvent::ADDED_TO_STAGE, [this](Event&) {
        activeScheduler().add(m_system);
        m_system->start(m_emissionTime);
    });
    addEventListener(platform::DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) {
        activeScheduler().remove(m_system.get());
        m_system->stop(true);
    });
}

platform::Scheduler& ParticleContainer::activeScheduler() const {
    return m_scheduler ? *m_scheduler : platform::Scheduler::i();
}

// Mirrors setX: after setX(100) and setX(130) the container stays at 100, the emitter is at 30,
// and this answers 130. Before the first placement it answers the container's plain x.
double ParticleContainer::x() const {
    return m_moveEmitter && m_initialX ? *m_initialX + m_system->emitterX() : DisplayObject::x();
}

double ParticleContainer::y() const {
    return m_moveEmitter && m_initialY ? *m_initialY + m_system->emitterY() : DisplayObject::y();
}

void ParticleContainer::setX(double x) {
    if (!m_moveEmitter) return DisplayObject::setX(x);
    if (!m_initialX) {
        DisplayObject::setX(x);
        m_initialX = x;
    }
    // On the first call the difference is 0, so the emitter starts at the container's origin.
    m_system->setEmitterX(x - *m_initialX);
}

void ParticleContainer::setY(double y) {
    if (!m_moveEmitter) return DisplayObject::setY(y);
    if (!m_initialY) {
        DisplayObject::setY(y);
        m_initialY = y;
    }
    m_system->setEmitterY(y - *m_initialY);
}

// The cast lets callers that hold only a DisplayObject reach the emitter rules.
void ParticleContainer::place(platform::DisplayObject& object, double x, double y) {
    if (auto* pc = dynamic_cast<ParticleContainer*>(&object)) {
        pc->setX(x);
        pc->setY(y);
    } else {
        object.setPosition(x, y);
    }
}

void ParticleContainer::setScheduler(platform::Scheduler* scheduler) {
    platform::Scheduler& next = scheduler ? *scheduler : platform::Scheduler::i();
    // A system that is not scheduled, being off the stage, is not added here; its next arrival
    // uses the new scheduler. The move must come before m_scheduler changes, since activeScheduler
    // reads it. The pointer is not owned, so the scheduler must outlive its use here.
    if (&next != &activeScheduler() && activeScheduler().contains(m_system.get())) {
        activeScheduler().remove(m_system.get());
        next.add(m_system);
    }
    m_scheduler = scheduler;
}

void ParticleContainer::dispose() {
    if (isDisposed()) return;
    // Removed while m_scheduler still names the scheduler that holds the system; once it is null,
    // activeScheduler means the default one.
    activeScheduler().remove(m_system.get());
    m_scheduler = nullptr;
    Container::dispose();
}

} // namespace zarrow
