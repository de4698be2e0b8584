#include "ui/BooksUIFacade.h"

#include "ui/EmptyModeScreen.h"

namespace zarrow {

BooksUIFacade::BooksUIFacade() = default;
BooksUIFacade::~BooksUIFacade() { dispose(); }

void BooksUIFacade::displayBooksUI(Loader& loader, bool showButtons) {
    m_queue = EmptyModeScreen::show(loader, "booksQueue", 0x2b2140, m_screen, m_disposed);
}

void BooksUIFacade::dispose() {
    m_disposed = true;
    EmptyModeScreen::dispose(m_screen, m_queue);
}

} // namespace zarrow
