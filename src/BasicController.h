#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {

// The program-wide event bus. Registrations survive every change of screen or mode, so each listener removes
// itself when its owner goes. Besides the dispatcher's registrations it keeps a trace of every addEventListener
// call, in call order.
class BasicController final : public platform::EventDispatcher {
public:
    struct TraceRecord {
        std::string type;
        platform::EventListener listener;
    };

    static BasicController& getInstance();
    // Drops the bus; for tests only.
    static void resetForTests();

    // Throws std::logic_error "Calling constructor not allowed! Use getInstance instead." once the bus exists.
    BasicController();

    void addEventListener(const std::string& type, const platform::EventListener& listener, bool useCapture = false,
                          int priority = 0, bool useWeakReference = false);
    platform::EventListener addEventListener(const std::string& type, platform::EventListener::Function fn);
    // Removes the registration and the first trace record of the same type and listener.
    void removeEventListener(const std::string& type, const platform::EventListener& listener,
                             bool useCapture = false);

    // Reports nothing.
    void traceListener() const {}
    const std::vector<TraceRecord>& traceList() const { return m_trace; }

private:
    std::vector<TraceRecord> m_trace;
};

} // namespace zarrow
