/*
 * Skips straight from the won level to the map, running the close action first.
 */
#include "ui/StoryScreen.h"

#include "Zarrow.h"

namespace zarrow {

StoryScreen::StoryScreen(int32_t levelIndex, std::function<void()> onClose)
    : m_levelIndex(levelIndex), m_onClose(std::move(onClose)) {}

void StoryScreen::loadAndDisplay(bool, bool) {
    // The local keeps the action alive even if it destroys this screen.
    if (auto close = std::move(m_onClose)) close();
    Zarrow::i().displayMap();
}

} // namespace zarrow
