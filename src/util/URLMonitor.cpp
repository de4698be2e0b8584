/*
 * Gives access to the one shared connection monitor and supplies the plain monitor, whose calls
 * throw std::logic_error until another is installed.
 */
#include "util/URLMonitor.h"

#include "platform/core/ServiceSlot.h"

#include <stdexcept>

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<URLMonitor>;

} // namespace

URLMonitor& URLMonitor::i() { return Slot::get(); }

// Ownership passes both ways: the slot takes the new monitor, and the caller owns the one
// returned, so references obtained earlier from i() last only as long as that is kept.
std::unique_ptr<URLMonitor> URLMonitor::install(std::unique_ptr<URLMonitor> monitor) {
    return Slot::install(std::move(monitor));
}

void URLMonitor::start(std::function<void()>, platform::EventDispatcher&) { throw std::logic_error(NOT_IMPLEMENTED); }

bool URLMonitor::isConnected() const { throw std::logic_error(NOT_IMPLEMENTED); }

void URLMonitor::testConnection(std::function<void()>, std::function<void()>, double) {
    throw std::logic_error(NOT_IMPLEMENTED);
}

bool URLMonitor::toggleConnectionForTesting() { throw std::logic_error(NOT_IMPLEMENTED); }

} // namespace zarrow
