#include "util/URLMonitor.h"

#include <stdexcept>

namespace zarrow {

namespace {

std::unique_ptr<URLMonitor>& slot() {
    static std::unique_ptr<URLMonitor> s_monitor = std::make_unique<URLMonitor>();
    return s_monitor;
}

} // namespace

URLMonitor& URLMonitor::i() { return *slot(); }

std::unique_ptr<URLMonitor> URLMonitor::install(std::unique_ptr<URLMonitor> monitor) {
    auto previous = std::move(slot());
    slot() = monitor ? std::move(monitor) : std::make_unique<URLMonitor>();
    return previous;
}

void URLMonitor::start(std::function<void()>, platform::EventDispatcher&) { throw std::logic_error(NOT_IMPLEMENTED); }

bool URLMonitor::isConnected() const { throw std::logic_error(NOT_IMPLEMENTED); }

void URLMonitor::testConnection(std::function<void()>, std::function<void()>, double) {
    throw std::logic_error(NOT_IMPLEMENTED);
}

bool URLMonitor::toggleConnectionForTesting() { throw std::logic_error(NOT_IMPLEMENTED); }

} // namespace zarrow
