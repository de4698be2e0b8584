#include "ui/UIFacade.h"

#include "ui/EmptyModeScreen.h"

namespace zarrow {

UIFacade::UIFacade() = default;
UIFacade::~UIFacade() { dispose(); }

void UIFacade::displayMapUI(Loader& loader) {
    m_queue = EmptyModeScreen::show(loader, "mapQueue", 0x1d3b2a, m_screen, m_disposed);
}

void UIFacade::dispose() {
    m_disposed = true;
    EmptyModeScreen::dispose(m_screen, m_queue);
}

} // namespace zarrow
