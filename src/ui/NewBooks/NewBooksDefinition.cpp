/*
 * Fills one process-wide list from the catalogue XML and answers lookups from it. QueueXML() comes
 * first, and the queue must have loaded the file before getNewBooksFromXML() can parse it; until
 * then the list is empty, so key lookups give null and isPuzzleBook() gives false.
 */
#include "ui/NewBooks/NewBooksDefinition.h"

#include "Constants.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/LoaderQueue.h"

namespace zarrow {

namespace {
std::vector<NewBooksDefinition::Book>& books() {
    static std::vector<NewBooksDefinition::Book> list;
    return list;
}
} // namespace

void NewBooksDefinition::QueueXML(platform::LoaderQueue& queue) {
    platform::LoaderItem::Options options;
    options.onError = &NewBooksDefinition::onErrorNewBooks;
    queue.append(platform::LoaderKind::Xml, "content/v" + Constants::VERSION + "/progress/newbooks.xml", LOADER_NAME,
                 std::move(options));
}

void NewBooksDefinition::onErrorNewBooks(platform::LoaderItem&, const std::string&) {}

void NewBooksDefinition::getNewBooksFromXML() {
    // A filled list is kept as it is, so pointers and references from the getters stay valid;
    // while it is empty, a later call can try again.
    if (!books().empty()) return;
    const platform::LoaderItem* item = platform::LoaderQueue::findLoaded(LOADER_NAME);
    if (!item || !item->content() || !item->content()->xml) return;
    const platform::XmlElement root = item->content()->xml->root();
    if (root.name() != "newbooks") return;
    for (const platform::XmlElement& b : root.children("book")) {
        books().push_back({b.attribute("key"), b.attribute("mode"), b.attribute("text_lock"), b.attribute("img_unlocked"),
                           b.attribute("img_locked"), b.attribute("img_available")});
    }
}

const std::vector<NewBooksDefinition::Book>& NewBooksDefinition::getNewBooksDefinition() { return books(); }

size_t NewBooksDefinition::getNewBooksSize() { return books().size(); }

// at() throws std::out_of_range past the end: with 3 books, 2 is the last valid position.
const NewBooksDefinition::Book& NewBooksDefinition::getNewBookByPosition(size_t position) { return books().at(position); }

// The first of several records with the same key wins. The pointer leads into the shared list and
// dies when that is cleared.
const NewBooksDefinition::Book* NewBooksDefinition::getNewBookByKey(const std::string& key) {
    for (const auto& b : books()) {
        if (b.key == key) return &b;
    }
    return nullptr;
}

bool NewBooksDefinition::isPuzzleBook(const std::string& key) {
    const Book* book = getNewBookByKey(key);
    return book && book->mode == MODE_PUZZLE;
}

void NewBooksDefinition::resetForTests() { books().clear(); }

} // namespace zarrow

namespace {
// The list is read once per run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "NewBooksDefinition",
    [] {
        zarrow::NewBooksDefinition::resetForTests();
    });
} // namespace
