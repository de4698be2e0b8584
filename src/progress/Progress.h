#pragma once

#include "platform/core/Lifetime.h"
#include "progress/LevelVO.h"

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zarrow {

// One book's progress file: the book's levels by index. Level elements are addressed by their `index` attribute;
// the element with index 0 repeats index 1 in the shipped books and is counted in the total.
class Progress {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    // The logical path of a file in a book's folder, such as "progress.xml".
    static std::string bookFile(const std::string& bookKey, const std::string& fileName);
    static std::string progressPath(const std::string& bookKey) { return bookFile(bookKey, "progress.xml"); }

    // Loads the book's progress file through ProgressContent. On arrival the file is read and `onComplete` runs;
    // when it cannot be fetched or read, `onError` gets the failure's text and the progress stays not ready.
    void init(const std::string& bookKey, std::function<void()> onComplete, ErrorCallback onError);
    // Reads a progress file's text (a leading byte-order mark is accepted) and keeps it; `source` names it in
    // errors. Throws platform::XmlError for text that is not well-formed or has no `progress` root.
    void read(std::string_view text, const std::string& source);

    bool ready() const { return m_document != nullptr; }
    // A new record from the first level element with that index; none when there is no such level or no file yet.
    std::optional<LevelVO> getLevel(int32_t index, int32_t extraPuzzlePieces = 0) const;
    bool hasLevel(int32_t index) const;
    int32_t getTotalNumberOfLevels() const;

private:
    platform::XmlElement findLevel(int32_t index) const;
    platform::XmlElement levels() const;

    std::unique_ptr<platform::XmlDocument> m_document;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
