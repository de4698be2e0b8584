#pragma once

// The central object's test hooks, kept out of its public interface.

#include "Zarrow.h"

#include <memory>
#include <ostream>
#include <string>

namespace zarrow {

class ZarrowTestAccess {
public:
    // A fresh singleton; the old one is dropped without teardown.
    static void reset() { Zarrow::resetForTests(); }
    static void setBook(Zarrow& z, const std::string& book) { z.setBookForTests(book); }
    static void setBookInitialLevel(Zarrow& z, int32_t level) { z.setBookInitialLevelForTests(level); }
    static void setPlayerProgress(Zarrow& z, std::shared_ptr<Progress> progress) {
        z.setPlayerProgressForTests(std::move(progress));
    }
};

// Test failures name the display mode.
inline void PrintTo(Zarrow::DisplayState state, std::ostream* out) {
    switch (state) {
    case Zarrow::DisplayState::None: *out << "None"; return;
    case Zarrow::DisplayState::Map: *out << "Map"; return;
    case Zarrow::DisplayState::Book: *out << "Book"; return;
    case Zarrow::DisplayState::Level: *out << "Level"; return;
    case Zarrow::DisplayState::NewBooks: *out << "NewBooks"; return;
    case Zarrow::DisplayState::Logo: *out << "Logo"; return;
    }
    *out << static_cast<int>(state);
}

} // namespace zarrow
