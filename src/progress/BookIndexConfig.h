#pragma once

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {

// A book file that cannot be used: the message names the file and the fault.
class BookFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The index part of a book file (book.xml): pages of slots, each slot a scene or a puzzle with its number, caption
// key, thumbnail and the count of won levels that unlocks it. The reader keeps the parsed document and only reads it.
class BookIndexConfig {
public:
    virtual ~BookIndexConfig() = default;

    int32_t indexPageCount() const { return static_cast<int32_t>(m_pages.size()); }
    // The first index slot, on any page, whose `index` is n; null when none is.
    platform::XmlElement getIndexScene(int32_t n) const;
    // The left page of the spread that holds the first slot still locked for a player who has won `level` levels
    // (the last spread when none is locked); always even.
    int32_t getIndexPage(int32_t level) const;

    // A slot's `unlock` (an empty text is 0).
    static int32_t unlockOf(const platform::XmlElement& scene);
    // A slot's integer child (`unlock`, `level`, `end`); 0 when absent or empty.
    static int32_t numberOf(const platform::XmlElement& scene, const char* child);
    const std::string& source() const { return m_source; }

protected:
    // Throws BookFileError for a root that is not `book`, or a slot whose number or levels are not integers.
    BookIndexConfig(std::shared_ptr<const platform::XmlDocument> document, std::string source,
                    std::vector<const char*> slotNumbers);
    platform::XmlElement root() const;
    [[noreturn]] void fail(const std::string& fault) const;
    // The attribute read as an integer, when it is one (an empty or missing one is not).
    static bool integerAttribute(const platform::XmlElement& node, const char* name, int32_t& value);

private:
    std::shared_ptr<const platform::XmlDocument> m_document;
    std::string m_source;
    std::vector<platform::XmlElement> m_pages;
};

} // namespace zarrow
