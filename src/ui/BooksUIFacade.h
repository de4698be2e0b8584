#pragma once

#include <memory>

namespace zarrow::platform {
class Container;
class LoaderQueue;
} // namespace zarrow::platform

namespace zarrow {

class Loader;

// The book selection's facade. Its screens are not there yet: it shows an empty screen of its own in the UI holder
// once its (empty) queue has run under the loading screen.
class BooksUIFacade {
public:
    BooksUIFacade();
    ~BooksUIFacade();
    void displayBooksUI(Loader& loader, bool showButtons = true);
    void dispose();

    // The mode's screen, once shown.
    const std::shared_ptr<platform::Container>& screen() const { return m_screen; }

private:
    std::shared_ptr<platform::Container> m_screen;
    std::shared_ptr<platform::LoaderQueue> m_queue;
    bool m_disposed = false;
};

} // namespace zarrow
