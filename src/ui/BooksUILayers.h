#pragma once

#include "platform/display/Container.h"

#include <memory>

namespace zarrow {

// The books mode's one layer, `books`, holding the book selection.
class BooksUILayers : public platform::Container {
public:
    BooksUILayers();
    // The layers of the central object's books facade; null outside books mode.
    static BooksUILayers* current();
    const std::shared_ptr<platform::Container>& books() const { return m_books; }
    // Disposes every child of the layer, each one's own children first, then the layer.
    void disposeAllContent();

private:
    std::shared_ptr<platform::Container> m_books;
};

} // namespace zarrow
