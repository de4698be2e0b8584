#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <functional>
#include <memory>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class FrameSprite;

// The map's one-shot intro clip in the intro layer; when it has played it hands over to its completion (the map
// screen zooms to the current level) and goes.
class IntroView {
public:
    static inline const std::string SYMBOL = "mapIntro";
    static constexpr double START_DELAY = 1;

    explicit IntroView(std::function<void()> onComplete);
    ~IntroView();
    IntroView(const IntroView&) = delete;
    IntroView& operator=(const IntroView&) = delete;

    void display();
    // Safe to call twice.
    void dispose();

    const std::shared_ptr<platform::Container>& tree() const { return m_tree; }
    const std::shared_ptr<FrameSprite>& clip() const { return m_clip; }
    bool disposed() const { return m_disposed; }

private:
    void onRotation(bool landscape);
    void onClipComplete();

    std::function<void()> m_onComplete;
    std::shared_ptr<platform::ObjectValue> m_node;
    std::shared_ptr<platform::Container> m_tree;
    std::shared_ptr<FrameSprite> m_clip;
    RotationManager::Listener m_rotation;
    platform::EventListener m_complete;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
