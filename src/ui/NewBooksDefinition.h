#pragma once

#include <string>
#include <vector>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

// The book catalogue read once at start-up from progress/newbooks.xml.
class NewBooksDefinition {
public:
    static inline const std::string LOADER_NAME = "newbooksXML";

    struct Book {
        std::string key, mode, textLock, imgUnlocked, imgLocked, imgAvailable;
    };

    static void QueueXML(platform::LoaderQueue& queue);
    // Parses the loaded catalogue; only the first call that finds records does anything.
    static void getNewBooksFromXML();
    static const std::vector<Book>& getNewBooksDefinition();
    static const Book* getNewBookByKey(const std::string& key);
    static void resetForTests();
};

} // namespace zarrow
