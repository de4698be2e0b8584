#pragma once

#include "ui/BareScreen.h"

namespace zarrow {

// The weekly challenge's results; their contents come later.
class WeeklyChallengeScreen : public BareScreen {
public:
    static inline const std::string NAME = "WeeklyChallengeScreen";

    // Opens it unless it is open.
    static void display(bool inGame = false);
    static bool isDisplaying() { return displaying(NAME) != nullptr; }

    WeeklyChallengeScreen() : BareScreen(NAME) {}
};

} // namespace zarrow
