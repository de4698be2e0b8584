#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zarrow::platform {
class LoaderItem;
class LoaderQueue;
} // namespace zarrow::platform

namespace zarrow {

// The book catalogue read once at start-up from progress/newbooks.xml: every book's key, mode, lock text and covers,
// in the file's order.
class NewBooksDefinition {
public:
    static inline const std::string LOADER_NAME = "newbooksXML";
    static inline const std::string MODE_STORY = "story";
    static inline const std::string MODE_PUZZLE = "puzzle";

    struct Book {
        std::string key, mode, textLock, imgUnlocked, imgLocked, imgAvailable;
    };

    static void QueueXML(platform::LoaderQueue& queue);
    // The catalogue item's own error handler: the start-up loader reports the failure.
    static void onErrorNewBooks(platform::LoaderItem& item, const std::string& error);
    // Parses the loaded catalogue; only the first call that finds records does anything.
    static void getNewBooksFromXML();
    static const std::vector<Book>& getNewBooksDefinition();
    static size_t getNewBooksSize();
    // Callers stay within 0 to size - 1.
    static const Book& getNewBookByPosition(size_t position);
    static const Book* getNewBookByKey(const std::string& key);
    // Whether a won level of the book gives a puzzle piece. A book the catalogue does not know (or a catalogue that
    // failed to load) is a story book, like any mode other than "puzzle".
    static bool isPuzzleBook(const std::string& key);
    static void resetForTests();
};

} // namespace zarrow
