/*
 * Keeps one event bus for the whole program, built on first use, and records its registrations in
 * m_trace. Both ways of adding end in the longer overload, so dispatcher and trace are written
 * together, and removal updates both. A reset drops the bus with its trace; the next getInstance
 * starts an empty one.
 */
#include "BasicController.h"
#include "platform/core/ResetRegistry.h"

#include <algorithm>

namespace zarrow {

namespace {
std::unique_ptr<BasicController>& slot() {
    static std::unique_ptr<BasicController> s_instance;
    return s_instance;
}
} // namespace

BasicController& BasicController::getInstance() {
    auto& instance = slot();
    if (!instance) instance = std::make_unique<BasicController>();
    return *instance;
}

void BasicController::resetForTests() { slot().reset(); }

BasicController::BasicController() {
    // The call from getInstance passes because the slot is filled only after this constructor
    // returns.
    if (slot()) throw std::logic_error("Calling constructor not allowed! Use getInstance instead.");
}

void BasicController::addEventListener(const std::string& type, const platform::EventListener& listener,
                                       bool useCapture, int priority, bool useWeakReference) {
    platform::EventDispatcher::addEventListener(type, listener, useCapture, priority);
    // There is no check for duplicates: adding the same listener twice leaves two records, and
    // each removal takes one.
    m_trace.push_back({type, listener});
}

platform::EventListener BasicController::addEventListener(const std::string& type,
                                                          platform::EventListener::Function fn) {
    // Handed back for the caller to keep, since removal needs a listener that compares equal to
    // this one.
    platform::EventListener listener(std::move(fn));
    addEventListener(type, listener);
    return listener;
}

void BasicController::removeEventListener(const std::string& type, const platform::EventListener& listener,
                                          bool useCapture) {
    platform::EventDispatcher::removeEventListener(type, listener, useCapture);
    auto it = std::find_if(m_trace.begin(), m_trace.end(),
                           [&](const TraceRecord& r) { return r.type == type && r.listener == listener; });
    // A listener without a record leaves the trace as it is; erasing end() would be undefined.
    if (it != m_trace.end()) m_trace.erase(it);
}

} // namespace zarrow

namespace {
// Listeners of one run must not hear the next.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "BasicController",
    [] {
        zarrow::BasicController::resetForTests();
    });
} // namespace
