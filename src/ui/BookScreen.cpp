#include "ui/BookScreen.h"

#include "Zarrow.h"

namespace zarrow {

void BookScreen::loadAndDisplay(bool, bool) {
    close();
    // The change of display mode disposes the map screen that opened this one.
    Zarrow::i().displayBook();
}

} // namespace zarrow
