#pragma once

#include "ui/BareScreen.h"

namespace zarrow {

// The inbox of friends' requests and gifts. Without the game server or the network it shows the Retry/Cancel
// notice instead.
class MessagesScreen : public BareScreen {
public:
    static inline const std::string NAME = "MessagesScreen";

    static void display();
    static bool isDisplaying() { return displaying(NAME) != nullptr; }

    MessagesScreen() : BareScreen(NAME) {}
};

} // namespace zarrow
