/*
 * Ties one action to one event of one display part and removes the listener on rebinding, unbind
 * or destruction. The part is held weakly, so a binding neither keeps it alive nor fails when the
 * part goes first. Type and listener are stored because removal needs the same pair that was
 * added.
 */
#pragma once

#include "platform/core/EventListener.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TouchEvent.h"
#include "uiparser/FrameButton.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// One handler on one part's click (or another event); unbinds itself when it goes. A missing part binds nothing.
class ButtonBinding {
public:
    ButtonBinding() = default;
    ButtonBinding(const ButtonBinding&) = delete;
    ButtonBinding& operator=(const ButtonBinding&) = delete;
    ~ButtonBinding() { unbind(); }

    void bind(const std::shared_ptr<platform::DisplayObject>& part, std::function<void()> action,
              const std::string& type = FrameButton::CLICK) {
        unbind();
        if (!part) return;
        m_part = part;
        m_type = type;
        m_listener = platform::EventListener([action = std::move(action)](platform::Event&) {
            if (action) action();
        });
        part->addEventListener(m_type, m_listener);
    }
    // A part that is not a button: a touch that ends on it.
    void bindTouchEnded(const std::shared_ptr<platform::DisplayObject>& part, std::function<void()> action) {
        unbind();
        if (!part) return;
        m_part = part;
        m_type = platform::DisplayEvent::TOUCH;
        // A raw pointer, because the part holds the listener and an owning pointer inside it would
        // keep the part alive for good.
        platform::DisplayObject* target = part.get();
        m_listener = platform::EventListener([target, action = std::move(action)](platform::Event& e) {
            auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
            // A touch that begins or moves leaves the action alone; it takes one in the Ended
            // phase on this part to run it.
            if (touch && touch->getTouch(target, platform::TouchPhase::Ended) && action) action();
        });
        part->addEventListener(m_type, m_listener);
    }
    // With nothing bound, or the part already gone, this only clears the fields.
    void unbind() {
        if (auto part = m_part.lock(); part && m_listener) part->removeEventListener(m_type, m_listener);
        m_part.reset();
        m_listener = {};
    }
    bool bound() const { return static_cast<bool>(m_listener) && !m_part.expired(); }

private:
    std::weak_ptr<platform::DisplayObject> m_part;
    std::string m_type;
    platform::EventListener m_listener;
};

} // namespace zarrow
