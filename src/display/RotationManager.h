#pragma once

#include "display/DisplayHelper.h"
#include "platform/core/EventListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace zarrow::platform {
class DisplayEngine;
}

namespace zarrow {

// Re-makes the viewport when the screen changes size and tells its listeners whether the screen now stands in
// landscape. Listeners are handles: keep the one you add to remove it; the same handle may be added twice.
class RotationManager {
public:
    using Function = std::function<void(bool landscape)>;
    using Listener = std::shared_ptr<const Function>;
    static Listener makeListener(Function fn) { return std::make_shared<const Function>(std::move(fn)); }

    // Over the display engine that runs (DisplayEngine::current()).
    RotationManager();
    explicit RotationManager(platform::DisplayEngine& engine);
    ~RotationManager();
    RotationManager(const RotationManager&) = delete;
    RotationManager& operator=(const RotationManager&) = delete;

    void addListener(Listener listener);
    // Removes the first occurrence.
    void removeListener(const Listener& listener);
    // Reads the orientation from the screen now, keeps it and calls fn with it before returning.
    void adviceOrientation(const Function& fn);
    // Flips the stored orientation and notifies.
    void testRotation();

    bool landscape() const { return m_landscape; }
    DisplayHelper& displayHelper() { return m_helper; }
    size_t listenerCount() const { return m_listeners.size(); }

private:
    void onResize();
    void onOrientationChange();
    void notify();

    platform::DisplayEngine* m_engine;
    DisplayHelper m_helper;
    std::vector<Listener> m_listeners;
    bool m_landscape = true;
    platform::EventListener m_resizeListener;
    platform::EventListener m_orientationListener;
};

} // namespace zarrow
