#include "ui/EmptyModeScreen.h"

#include "Zarrow.h"
#include "platform/display/Container.h"
#include "platform/display/Quad.h"

namespace zarrow {

std::shared_ptr<platform::Container> EmptyModeScreen::make(uint32_t color, platform::Container* holder) {
    auto screen = std::make_shared<platform::Container>();
    // Square, so it covers the stage in either orientation.
    screen->addChild(std::make_shared<platform::Quad>(1136, 1136, color));
    if (!holder) holder = Zarrow::i().uiHolder().get();
    if (holder) holder->addChild(screen);
    return screen;
}

void EmptyModeScreen::dispose(std::shared_ptr<platform::Container>& screen) {
    if (!screen) return;
    screen->removeFromParent();
    screen->dispose();
    // Clears the caller's own pointer, so a second dispose returns at once.
    screen.reset();
}

} // namespace zarrow
