#pragma once

#include "ui/BareScreen.h"

namespace zarrow {

// The story book's index: once loaded it switches the display to the book.
class BookScreen : public BareScreen {
public:
    static inline const std::string NAME = "BookScreen";

    BookScreen() : BareScreen(NAME) {}
    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = true);
};

} // namespace zarrow
