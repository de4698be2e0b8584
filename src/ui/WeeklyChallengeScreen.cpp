#include "ui/WeeklyChallengeScreen.h"

namespace zarrow {

void WeeklyChallengeScreen::display(bool) {
    if (isDisplaying()) return;
    auto screen = std::make_shared<WeeklyChallengeScreen>();
    screen->open();
}

} // namespace zarrow
