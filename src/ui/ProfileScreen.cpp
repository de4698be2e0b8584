#include "ui/ProfileScreen.h"

namespace zarrow {

void ProfileScreen::display(bool) {
    if (isDisplaying()) return;
    auto screen = std::make_shared<ProfileScreen>();
    screen->open();
}

} // namespace zarrow
