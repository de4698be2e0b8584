#pragma once

#include "ui/BareScreen.h"

namespace zarrow {

// The player's profile with the book's regions; its pages come later.
class ProfileScreen : public BareScreen {
public:
    static inline const std::string NAME = "ProfileScreen";

    // Opens it unless it is open.
    static void display(bool inGame = false);
    static bool isDisplaying() { return displaying(NAME) != nullptr; }

    ProfileScreen() : BareScreen(NAME) {}
};

} // namespace zarrow
