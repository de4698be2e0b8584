#pragma once

#include "platform/core/EventListener.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class TextInput;
} // namespace zarrow::platform

namespace zarrow {

// The e-mail entry laid over the "enterEmail.email_Label" placeholder of one variant of the coming-soon popup. It
// shows a prompt until it first gets the focus, which empties it; Enter calls back once.
class EmailTextField {
public:
    static inline const std::string PROMPT_KEY = "commingsoon.enteryourmail";
    static inline const std::string PROMPT_TEXT = "Enter your email";
    static constexpr double MARGIN = 10;

    EmailTextField(platform::Container& variantRoot, std::function<void()> onEnter);
    ~EmailTextField();
    EmailTextField(const EmailTextField&) = delete;
    EmailTextField& operator=(const EmailTextField&) = delete;

    // What the player typed; a field that never had the focus still shows the prompt and counts as empty.
    std::string text() const;
    const std::shared_ptr<platform::TextInput>& input() const { return m_input; }
    void dispose();

private:
    std::shared_ptr<platform::TextInput> m_input;
    bool m_focusedOnce = false;
    std::function<void()> m_onEnter;
    platform::EventListener m_focusListener, m_enterListener;
};

} // namespace zarrow
