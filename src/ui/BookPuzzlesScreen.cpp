#include "ui/BookPuzzlesScreen.h"

#include "Zarrow.h"

namespace zarrow {

void BookPuzzlesScreen::loadAndDisplay(bool, bool) {
    close();
    // The change of display mode disposes the map screen that opened this one.
    Zarrow::i().displayBook();
}

} // namespace zarrow
