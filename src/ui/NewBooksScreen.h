#pragma once

#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <functional>
#include <memory>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

// The book selection. Its carrousel is not there yet: it shows the books mode's empty screen in the books layer.
// It stays on a back press, and empties the back-key stack when it is shown.
class NewBooksScreen : public JITScreen {
public:
    static inline const std::string NAME = "NewBooksScreen";

    // Opens the selection unless it is open and calls back once it is shown.
    static void display(const platform::ObjectValue& unlockedBooks, std::function<void()> onDisplayed);
    // Drops a pending callback.
    static void disposeCallback();
    // Closes the selection.
    static void disposeContents();
    static NewBooksScreen* current();

    explicit NewBooksScreen(platform::ObjectValue unlockedBooks);
    ~NewBooksScreen() override;
    const platform::ObjectValue& unlockedBooks() const { return m_books; }
    const std::shared_ptr<platform::Container>& screen() const { return m_screen; }

protected:
    void onAssetsLoaded() override;

private:
    platform::ObjectValue m_books;
    std::shared_ptr<platform::Container> m_screen;
};

} // namespace zarrow
