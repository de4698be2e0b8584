// A book's book file comes with downloaded content: any bytes give a reader or an XmlError or BookFileError, and
// every lookup the index screens and the scene viewer make stays within the document.
#include "platform/object/Xml.h"
#include "progress/BookConfig.h"
#include "progress/BookPuzzlesConfig.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    std::shared_ptr<platform::XmlDocument> doc;
    try {
        doc = std::make_shared<platform::XmlDocument>(
            platform::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml"));
    } catch (const platform::XmlError&) {
        return 0;
    }
    try {
        const BookConfig story(doc, "fuzz.xml");
        for (int32_t level : {-1, 0, 4, 87, 1000}) (void)story.getIndexPage(level);
        for (int32_t n = -1; n <= 20; ++n) {
            const auto slot = story.getIndexScene(n);
            if (slot) (void)BookIndexConfig::unlockOf(slot);
            const int32_t pages = story.scenePageCount(n);
            for (int32_t p = -1; p <= pages; ++p) (void)story.getScenePage(n, p);
        }
    } catch (const BookFileError&) {
    }
    try {
        const BookPuzzlesConfig puzzles(doc, "fuzz.xml");
        (void)puzzles.getIndexPage(40);
        for (int32_t n = 0; n <= 13; ++n)
            if (const auto slot = puzzles.getIndexScene(n)) (void)BookIndexConfig::numberOf(slot, "end");
    } catch (const BookFileError&) {
    }
    return 0;
}
