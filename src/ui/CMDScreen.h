#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/IScreen.h"

#include <string>

namespace zarrow {

class CloseScreenEvent;

// A screen with a place on the back-key stack. Its name is a constant of its class, handed to this constructor,
// which pushes it and listens for the bus's close event at once. A back press closes the screen whose entry is on
// top: it loses its entry and gets destroyScreen(true).
class CMDScreen : public IScreen {
public:
    ~CMDScreen() override;
    CMDScreen(const CMDScreen&) = delete;
    CMDScreen& operator=(const CMDScreen&) = delete;

    // Appends the name again (a screen that left the stack and is shown again) and listens for close events.
    virtual void pushStackScreen();
    // Takes the screen's entry off the stack, wherever it stands, and stops listening.
    virtual void removeStackScreen();
    virtual void onCloseScreenEvent(CloseScreenEvent& event);
    const std::string& getName() const { return m_name; }
    // The base leaves the stack; screens call it first and, from the back key, start their own close.
    void destroyScreen(bool fromBackKey) override;

protected:
    explicit CMDScreen(std::string name);

private:
    std::string m_name;
    platform::EventListener m_closeListener;
    // The bus may still deliver to a listener removed during a delivery; it then finds the screen gone.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
