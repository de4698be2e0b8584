#pragma once

#include "ui/BareScreen.h"

namespace zarrow {

// The puzzle book's index: once loaded it switches the display to the book.
class BookPuzzlesScreen : public BareScreen {
public:
    static inline const std::string NAME = "BookPuzzlesScreen";

    BookPuzzlesScreen() : BareScreen(NAME) {}
    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true);
};

} // namespace zarrow
