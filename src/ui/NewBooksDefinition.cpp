/*
 * Queues the book catalogue XML, copies its records into one process-wide list and looks books up
 * there by key. The file has to be loaded between QueueXML() and getNewBooksFromXML(), otherwise
 * the list stays empty and lookups give null.
 */
#include "ui/NewBooksDefinition.h"
#include "platform/core/ResetRegistry.h"

#include "Constants.h"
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
    options.onError = [](platform::LoaderItem&, const std::string&) {};
    queue.append(platform::LoaderKind::Xml, "content/v" + Constants::VERSION + "/progress/newbooks.xml", LOADER_NAME,
                 std::move(options));
}

void NewBooksDefinition::getNewBooksFromXML() {
    // Only an empty list is filled, so repeated calls add no duplicates, and a call that came too
    // early can be repeated.
    if (!books().empty()) return;
    const platform::LoaderItem* item = platform::LoaderQueue::findLoaded(LOADER_NAME);
    if (!item || !item->content() || !item->content()->xml) return;
    // pugixml gives an empty range for a missing newbooks root and an empty string for a missing
    // attribute, so neither needs a check.
    for (pugi::xml_node b : item->content()->xml->child("newbooks").children("book")) {
        books().push_back({b.attribute("key").value(), b.attribute("mode").value(), b.attribute("text_lock").value(),
                           b.attribute("img_unlocked").value(), b.attribute("img_locked").value(),
                           b.attribute("img_available").value()});
    }
}

const std::vector<NewBooksDefinition::Book>& NewBooksDefinition::getNewBooksDefinition() { return books(); }

const NewBooksDefinition::Book* NewBooksDefinition::getNewBookByKey(const std::string& key) {
    for (const auto& b : books()) {
        // With duplicate keys the earliest record is returned.
        if (b.key == key) return &b;
    }
    return nullptr;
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
