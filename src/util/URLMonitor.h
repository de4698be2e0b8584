#pragma once

#include "platform/core/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// Tells the game whether the backend's web host can be reached now. The plain monitor in the slot at load time
// fails every call with "Not implemented yet"; start-up installs a WebUrlMonitor before first use.
class URLMonitor {
public:
    static inline const std::string NOT_IMPLEMENTED = "Not implemented yet";

    virtual ~URLMonitor() = default;

    static URLMonitor& i();
    // Replaces the monitor in the slot (null restores a plain one); returns the previous one.
    static std::unique_ptr<URLMonitor> install(std::unique_ptr<URLMonitor> monitor);

    // Hooks the monitor to the frames of `stage` (its "enterFrame" events); `onFirstSample` runs once, when the
    // first sample has been taken either way.
    virtual void start(std::function<void()> onFirstSample, platform::EventDispatcher& stage);
    virtual bool isConnected() const;
    // One test of the connection with its own time-out in seconds: exactly one of the two callbacks runs.
    virtual void testConnection(std::function<void()> onOk, std::function<void()> onError, double timeout);
    virtual bool toggleConnectionForTesting();
};

} // namespace zarrow
