/*
 * Checks a book file's index once, during construction, and then answers questions about its slots
 * by walking the kept pages. Attributes and child texts share one number parser but differ on
 * blanks: an attribute must hold a written number, while an empty child text counts as 0. A fault
 * found while constructing ends in a BookFileError that starts with the source name.
 */
#include "progress/BookIndexConfig.h"

#include "progress/ProgressXml.h"

#include <charconv>
#include <string_view>

namespace zarrow {

namespace {

// Surrounding blanks are dropped and the whole remainder must be a decimal number: " 12 " gives
// 12, while "12a", "+5" and a number too big for int32_t return false.
bool parseInteger(std::string_view text, int32_t& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    if (text.empty()) {
        value = 0;
        return true;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

BookIndexConfig::BookIndexConfig(std::shared_ptr<const platform::XmlDocument> document, std::string source,
                                 std::vector<const char*> slotNumbers)
    : m_document(std::move(document)), m_source(std::move(source)) {
    // The null test must come first because root() dereferences the document. fail() is usable
    // here since m_source is set before the body runs.
    if (!m_document || root().name() != "book") fail("the root element is not <book>");
    for (const platform::XmlElement& page : root().child("index").children("page")) {
        for (const platform::XmlElement& scene : page.children("scene")) {
            int32_t n = 0;
            if (!integerAttribute(scene, "index", n) || !scene.hasAttribute("index"))
                fail("an index scene has no whole number as its index (\"" + scene.attribute("index") + "\")");
            for (const char* child : slotNumbers) {
                int32_t v = 0;
                if (!parseInteger(scene.childText(child), v))
                    fail("index scene " + std::to_string(n) + ": <" + child + "> is not a whole number (\"" +
                         scene.childText(child) + "\")");
            }
        }
        m_pages.push_back(page);
    }
}

platform::XmlElement BookIndexConfig::root() const { return m_document->root(); }

void BookIndexConfig::fail(const std::string& fault) const { throw BookFileError(m_source + ": " + fault); }

bool BookIndexConfig::integerAttribute(const platform::XmlElement& node, const char* name, int32_t& value) {
    // A slot's number must be written; only the levels' texts may be empty.
    const std::string text = node.attribute(name);
    return text.find_first_not_of(" \t\r\n") != std::string::npos && parseInteger(text, value);
}

int32_t BookIndexConfig::numberOf(const platform::XmlElement& scene, const char* child) {
    int32_t v = 0;
    // Text that does not parse also gives 0, which matters for children that were not listed in
    // slotNumbers.
    return parseInteger(scene.childText(child), v) ? v : 0;
}

int32_t BookIndexConfig::unlockOf(const platform::XmlElement& scene) { return numberOf(scene, "unlock"); }

platform::XmlElement BookIndexConfig::getIndexScene(int32_t n) const {
    for (const platform::XmlElement& page : m_pages) {
        for (const platform::XmlElement& scene : page.children("scene")) {
            int32_t index = 0;
            if (integerAttribute(scene, "index", index) && scene.hasAttribute("index") && index == n) return scene;
        }
    }
    return {};
}

// The loop stops at the first page with a slot whose unlock is above level, so count - 1 is that
// page counted from 0, or the last page when none is locked. If that is page 3, it is odd and the
// result is 2; with no pages it is -1 and the result is 0.
int32_t BookIndexConfig::getIndexPage(int32_t level) const {
    int32_t count = 0;
    for (const platform::XmlElement& page : m_pages) {
        ++count;
        bool locked = false;
        for (const platform::XmlElement& scene : page.children("scene")) locked = locked || unlockOf(scene) > level;
        if (locked) break;
    }
    const int32_t page = count - 1;
    if (page <= 0) return 0;
    return page % 2 ? page - 1 : page;
}

} // namespace zarrow
