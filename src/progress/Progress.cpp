/*
 * Fetches a book's level file as text, keeps the parsed document and answers level lookups
 * straight from its tree. init hands the fetched text to read, which installs the new document
 * only after it has passed the checks. The queries reach the tree through levels, so they find
 * nothing until a read has succeeded. No level records are cached: getLevel searches the elements
 * again and builds a fresh record on each call.
 */
#include "progress/Progress.h"

#include "Constants.h"
#include "platform/object/Xml.h"
#include "progress/ProgressContent.h"
#include "progress/ProgressXml.h"

namespace zarrow {

std::string Progress::bookFile(const std::string& bookKey, const std::string& fileName) {
    return "content/v" + Constants::VERSION + "/progress/Books/" + bookKey + "/" + fileName;
}

void Progress::init(const std::string& bookKey, std::function<void()> onComplete, ErrorCallback onError) {
    ProgressContent& content = ProgressContent::i();
    const std::string path = content.getPath(progressPath(bookKey));
    // loadText may answer later, so both callbacks carry a token of this object's lifetime and
    // test it before touching members or reporting.
    auto token = m_lifetime.token();
    content.loadText(
        path,
        [this, token, path, onComplete, onError](const std::string& text) {
            if (!token) return;
            try {
                read(text, path);
            } catch (const platform::XmlError& error) {
                if (onError) onError(error.what());
                return;
            }
            // Runs outside the try, so an XmlError thrown by onComplete itself is not reported as
            // a failed read.
            if (onComplete) onComplete();
        },
        [token, onError](const std::string& error) {
            if (token && onError) onError(error);
        });
}

void Progress::read(std::string_view text, const std::string& source) {
    auto document = std::make_unique<platform::XmlDocument>(platform::XmlDocument::parse(text, source));
    if (document->root().name() != "progress") {
        throw platform::XmlError(source + ": the file has no progress element", source, 0);
    }
    // Reached only when parsing and the root check have passed; a read that throws leaves the
    // earlier document in place.
    m_document = std::move(document);
}

platform::XmlElement Progress::levels() const {
    if (!m_document) return {};
    return m_document->root().child("levels");
}

platform::XmlElement Progress::findLevel(int32_t index) const {
    for (const platform::XmlElement& level : levels().children("level")) {
        // Compared as reals: "3.0" matches 3, while "3.5" matches no index and a non-number
        // becomes NaN, which equals nothing. A blank index reads as 0.
        if (ProgressXml::real(level.attribute("index")) == double(index)) return level;
    }
    return {};
}

std::optional<LevelVO> Progress::getLevel(int32_t index, int32_t extraPuzzlePieces) const {
    const platform::XmlElement level = findLevel(index);
    if (!level) return std::nullopt;
    return LevelVO::fromXML(level, extraPuzzlePieces);
}

bool Progress::hasLevel(int32_t index) const {
    return bool(findLevel(index));
}

int32_t Progress::getTotalNumberOfLevels() const {
    int32_t count = 0;
    for ([[maybe_unused]] const platform::XmlElement& level : levels().children("level")) ++count;
    return count;
}

} // namespace zarrow
