#pragma once

#include "progress/BookIndexConfig.h"

namespace zarrow {

// A story book's book file: its index and, for every scene, the pictures it loads and the pages the scene viewer
// turns through.
class BookConfig : public BookIndexConfig {
public:
    BookConfig(std::shared_ptr<const platform::XmlDocument> document, std::string source);

    // The first scene of the scenes part whose `index` is n; null when none is.
    platform::XmlElement getScene(int32_t n) const;
    // 0 when the scenes part has no such scene.
    int32_t scenePageCount(int32_t n) const;
    // Page p (from 0) of scene n; null when there is no such page.
    platform::XmlElement getScenePage(int32_t n, int32_t p) const;
};

} // namespace zarrow
