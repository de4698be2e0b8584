/*
 * Creates the mode's one layer as a child, looks the layers up through the central object's
 * facade, and disposes the layer's content on request.
 */
#include "ui/BooksUILayers.h"

#include "Zarrow.h"
#include "ui/BooksUIFacade.h"
#include "ui/UILayers.h"

namespace zarrow {

BooksUILayers::BooksUILayers() : m_books(std::make_shared<platform::Container>()) { addChild(m_books); }

BooksUILayers* BooksUILayers::current() {
    BooksUIFacade* facade = Zarrow::i().booksUIFacade();
    return facade ? facade->uiLayers().get() : nullptr;
}

void BooksUILayers::disposeAllContent() {
    UILayers::disposeDepthFirst(*m_books);
    m_books->dispose();
}

} // namespace zarrow
