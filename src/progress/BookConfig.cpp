/*
 * Adds the scenes part to the index that the base constructor has already checked. A scene without
 * a whole-number index is rejected up front, so the lookups can search by number and hand back a
 * null element for anything absent.
 */
#include "progress/BookConfig.h"

namespace zarrow {

BookConfig::BookConfig(std::shared_ptr<const platform::XmlDocument> document, std::string source)
    : BookIndexConfig(std::move(document), std::move(source), {"unlock"}) {
    for (const platform::XmlElement& scene : root().child("scenes").children("scene")) {
        int32_t n = 0;
        if (!integerAttribute(scene, "index", n) || !scene.hasAttribute("index"))
            fail("a scene of <scenes> has no whole number as its index (\"" + scene.attribute("index") + "\")");
    }
}

platform::XmlElement BookConfig::getScene(int32_t n) const {
    for (const platform::XmlElement& scene : root().child("scenes").children("scene")) {
        int32_t index = 0;
        if (integerAttribute(scene, "index", index) && index == n) return scene;
    }
    return {};
}

int32_t BookConfig::scenePageCount(int32_t n) const {
    const platform::XmlElement scene = getScene(n);
    return scene ? static_cast<int32_t>(scene.children("page").size()) : 0;
}

platform::XmlElement BookConfig::getScenePage(int32_t n, int32_t p) const {
    const platform::XmlElement scene = getScene(n);
    // A negative p would pass the size comparison below and turn into a huge index once cast, so
    // it is refused here. A scene with 3 pages answers p from 0 to 2.
    if (!scene || p < 0) return {};
    const auto pages = scene.children("page");
    return p < static_cast<int32_t>(pages.size()) ? pages[static_cast<size_t>(p)] : platform::XmlElement();
}

} // namespace zarrow
