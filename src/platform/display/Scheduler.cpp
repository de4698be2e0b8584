/*
 * Holds animatable objects and steps them in the order they were added. m_objects keeps them alive
 * and gives the order, while m_members answers whether one is held; both must change together.
 * During a step, removal only nulls a slot, so the indexes of the running loop stay valid, and the
 * outermost step compacts the vector when it ends.
 */
#include "platform/display/Scheduler.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/DisplayChanges.h"

#include "platform/display/WakeRequests.h"

#include <algorithm>
#include <limits>

namespace zarrow::platform {

Scheduler& Scheduler::i() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::add(std::shared_ptr<Animatable> object) {
    // A scheduler holding itself would step itself without end.
    if (!object || object.get() == this || m_members.count(object.get())) return;
    m_members.insert(object.get());
    m_objects.push_back(std::move(object));
}

void Scheduler::remove(const Animatable* object) {
    if (!m_members.erase(object)) return;
    for (auto& slot : m_objects) {
        if (slot.get() == object) {
            slot.reset(); // the vector is compacted after the step (or now, outside one)
            break;
        }
    }
    if (m_depth == 0) std::erase(m_objects, nullptr);
}

bool Scheduler::contains(const Animatable* object) const { return m_members.count(object) > 0; }

void Scheduler::purge() {
    // Objects may be destroyed here and their destructors may touch this scheduler: clear first.
    auto objects = std::move(m_objects);
    m_objects.clear();
    // The objects die with the local vector at the closing brace, so whatever a destructor adds
    // lands in the emptied containers and stays.
    m_members.clear();
}

void Scheduler::removeTweens(const void* target) {
    if (!target) return;
    // Gathered first, because remove() may compact m_objects and upset a loop over it.
    std::vector<const Animatable*> doomed;
    for (const auto& o : m_objects) {
        if (auto* t = dynamic_cast<const Tween*>(o.get()); t && t->target() == target) doomed.push_back(t);
    }
    for (const Animatable* t : doomed) remove(t);
}

bool Scheduler::containsTweens(const void* target) const {
    if (!target) return false;
    for (const auto& o : m_objects) {
        // A finished tween may still sit in its slot until its scheduler steps it, so it does not
        // count.
        if (auto* t = dynamic_cast<const Tween*>(o.get()); t && t->target() == target && !t->isAnimationDone()) return true;
    }
    return false;
}

std::shared_ptr<DelayedCall> Scheduler::delayCall(std::function<void()> fn, double delay) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), delay, 1);
    add(call);
    return call;
}

std::shared_ptr<DelayedCall> Scheduler::repeatCall(std::function<void()> fn, double interval, int32_t count) {
    auto call = std::make_shared<DelayedCall>(std::move(fn), interval, count);
    add(call);
    return call;
}

void Scheduler::advanceTime(double seconds) {
    const DisplayChanges::Timed timed;
    m_elapsed += seconds;
    ++m_depth;
    // Fixed before the loop: with 3 objects held, one added by the first lands at index 3 and
    // waits for the next step. The size is checked again each round because a purge may shrink the
    // vector.
    size_t n = m_objects.size();
    for (size_t i = 0; i < n && i < m_objects.size(); ++i) {
        std::shared_ptr<Animatable> object = m_objects[i]; // held while it runs: it may remove itself
        if (!object) continue;
        if (!object->isAnimationDone()) object->advanceTime(seconds);
        // The object may have removed itself or purged the list while running, so its slot is
        // cleared only if it still holds it.
        if (object->isAnimationDone() && i < m_objects.size() && m_objects[i] == object) {
            m_members.erase(object.get());
            m_objects[i].reset();
        }
    }
    --m_depth;
    if (m_depth == 0) std::erase(m_objects, nullptr);
    WakeRequests::within(dueIn());
}

double Scheduler::dueIn() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& object : m_objects) {
        if (object && !object->isAnimationDone()) soonest = std::min(soonest, object->dueIn());
    }
    return soonest;
}

} // namespace zarrow::platform

namespace {
// Tweens and delayed calls of one run must not fire in the next.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Scheduler",
    [] {
        zarrow::platform::Scheduler::i().purge();
    },
    zarrow::platform::ResetRegistry::PLATFORM);
} // namespace
