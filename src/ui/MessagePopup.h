#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class TextField;
} // namespace zarrow::platform

namespace zarrow {

// The program-wide message: a text on a panel over everything, closed by a touch; the close function runs once.
// Make it shared: a shown popup keeps itself alive until it is closed.
class MessagePopup : public std::enable_shared_from_this<MessagePopup> {
public:
    MessagePopup();
    ~MessagePopup();

    void changeText(const std::string& text);
    void setCloseCallback(std::function<void()> fn) { m_closeCallback = std::move(fn); }
    void display();
    // What a touch on the popup does.
    void close();

    const std::string& text() const { return m_text; }
    bool shown() const;
    // How many popups are on screen now.
    static int32_t openCount();
    // The newest popup on screen, or null.
    static std::shared_ptr<MessagePopup> current();
    // Takes every popup off the screen without calling back; for tests only.
    static void resetForTests();

private:
    std::shared_ptr<platform::Container> m_ui;
    std::shared_ptr<platform::TextField> m_field;
    std::string m_text;
    std::function<void()> m_closeCallback;
    std::shared_ptr<MessagePopup> m_self;
};

} // namespace zarrow
