#pragma once

#include "ui/BareScreen.h"

#include <cstdint>
#include <memory>

namespace zarrow {

class MessagePopup;

// The screen that opens a gate with friends' keys or bought ones. Nothing opens a gate without the game server:
// offline it shows its no-connection notice instead.
class UnlockGatesScreen : public BareScreen {
public:
    static inline const std::string NAME = "UnlockGatesScreen";

    // Opens the screen of that gate unless one is open.
    static void display(int32_t gateId);
    static bool isDisplaying() { return displaying(NAME) != nullptr; }
    static UnlockGatesScreen* current() { return static_cast<UnlockGatesScreen*>(displaying(NAME)); }
    // The no-connection notice last shown, while it is up.
    static std::shared_ptr<MessagePopup> noConnectionPopup();

    explicit UnlockGatesScreen(int32_t gateId) : BareScreen(NAME), m_gateId(gateId) {}
    int32_t gateId() const { return m_gateId; }

private:
    int32_t m_gateId;
};

} // namespace zarrow
