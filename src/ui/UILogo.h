#pragma once

#include "display/RotationManager.h"

#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
class Image;
}

namespace zarrow {

// The publisher's logo at start, four fifths of the stage wide in a 4 to 1 box, centred in either orientation:
// fades in over 0.5 s, holds 2 s, fades out over 1 s, then opens the book selection when a book is completed, else
// the map of the first book.
class UILogo {
public:
    static constexpr double FADE_IN = 0.5;
    static constexpr double HOLD = 2;
    static constexpr double FADE_OUT = 1;
    static constexpr double BOX_WIDTH = 500;
    static constexpr double BOX_HEIGHT = 125;

    explicit UILogo(std::vector<std::string> completedBooks);
    ~UILogo();
    void dispose();

    const std::shared_ptr<platform::Image>& picture() const { return m_picture; }

private:
    void finish();
    void place();

    std::vector<std::string> m_completedBooks;
    std::shared_ptr<platform::Image> m_picture;
    RotationManager::Listener m_orientationListener;
    bool m_disposed = false;
};

} // namespace zarrow
