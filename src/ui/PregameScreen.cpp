#include "ui/PregameScreen.h"

namespace zarrow {

PregameScreen::PregameScreen(int32_t level, std::function<void()> onClosed, bool absolute)
    : BareScreen(NAME), m_level(level), m_absolute(absolute) {
    setCloseCallback(std::move(onClosed));
}

void PregameScreen::loadAndDisplay(bool, bool) { open(); }

} // namespace zarrow
