#include "ui/BooksUILayers.h"

#include "Zarrow.h"
#include "ui/BooksUIFacade.h"

namespace zarrow {

namespace {
void disposeDepthFirst(platform::Container& container) {
    while (container.numChildren() > 0) {
        auto child = container.getChildAt(-1);
        if (auto* inner = child->asContainer()) disposeDepthFirst(*inner);
        container.removeChild(child.get(), true);
    }
}
} // namespace

BooksUILayers::BooksUILayers() : m_books(std::make_shared<platform::Container>()) { addChild(m_books); }

BooksUILayers* BooksUILayers::current() {
    BooksUIFacade* facade = Zarrow::i().booksUIFacade();
    return facade ? facade->uiLayers().get() : nullptr;
}

void BooksUILayers::disposeAllContent() {
    disposeDepthFirst(*m_books);
    m_books->dispose();
}

} // namespace zarrow
