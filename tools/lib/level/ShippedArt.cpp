/*
 * Loads level art and view settings from a content folder into the game's shared registries. Both
 * atlases are built by one local helper, either from their page images or as named regions over a
 * blank page, so lookups by name work in both cases. They stay registered until
 * disposeGameplayAtlases is called. Files read through readFile throw when they cannot be opened.
 */
#include "level/ShippedArt.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/ViewConfig.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/object/XmlElement.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zarrow {

namespace {

using Pages = std::vector<std::pair<std::string, std::string>>;

// Each page pairs a region list with its image. At least one page is needed, since the first names
// the atlas. Without real art the images are never opened, so only the XML files have to exist.
std::shared_ptr<platform::TextureAtlas> atlas(const std::filesystem::path& dir, const Pages& pages, bool realArt) {
    std::vector<std::string> xmls;
    for (const auto& [xml, image] : pages) xmls.push_back(ShippedArt::readFile(dir / xml));
    if (realArt) {
        std::vector<std::shared_ptr<platform::Texture>> textures;
        // The PNG loader is used whatever the file's extension, and the textures keep the order of
        // the region lists.
        for (const auto& [xml, image] : pages) textures.push_back(platform::Texture::fromPngFile((dir / image).string()));
        return std::make_shared<platform::TextureAtlas>(textures, xmls, (dir / pages.front().first).string());
    }
    struct Region {
        std::string name;
        platform::Rectangle rect;
        std::optional<platform::Rectangle> frame;
    };
    std::vector<Region> regions;
    // Starting at 1 keeps the page from having no size when there are no regions.
    double w = 1, h = 1;
    for (size_t i = 0; i < xmls.size(); ++i) {
        platform::XmlDocument doc = platform::XmlDocument::parse(xmls[i], (dir / pages[i].first).string());
        for (const platform::XmlElement& s : doc.root().children("SubTexture")) {
            // The place on the original page is dropped: all regions start at 0, 0 and overlap,
            // which does not matter on a blank page.
            Region r{s.attribute("name"), platform::Rectangle(0, 0, s.attributeNumber("width"), s.attributeNumber("height")),
                     std::nullopt};
            if (s.hasAttribute("frameWidth"))
                r.frame = platform::Rectangle(s.attributeNumber("frameX"), s.attributeNumber("frameY"),
                                              s.attributeNumber("frameWidth"), s.attributeNumber("frameHeight"));
            // With a shared corner, the page needs only the greatest width and the greatest
            // height: regions of 100 x 20 and 30 x 80 fit a page of 100 x 80.
            w = std::max(w, r.rect.width);
            h = std::max(h, r.rect.height);
            regions.push_back(std::move(r));
        }
    }
    auto page = platform::Texture::fromBitmap(platform::Bitmap(static_cast<int32_t>(w), static_cast<int32_t>(h)));
    auto blank = std::make_shared<platform::TextureAtlas>(page, "<TextureAtlas/>", "blank page");
    for (const Region& r : regions) blank->addRegion(r.name, r.rect, r.frame);
    return blank;
}

} // namespace

std::filesystem::path ShippedArt::atlasDirectory(const std::filesystem::path& contentDir) {
    return contentDir / "atlas" / "android_16_9";
}

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, not an
// error.
std::string ShippedArt::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ShippedArt::registerGameplayAtlases(const std::filesystem::path& contentDir, bool realArt) {
    const std::filesystem::path dir = atlasDirectory(contentDir);
    Assets::registerAtlas(Atlas::GAMEPLAY, atlas(dir, {{"gameplay.xml", "gameplay.png"}}, realArt), true);
    Assets::registerAtlas(
        Atlas::OBSTACLES,
        atlas(dir, {{"obstacles_0.xml", "obstacles_0.etc"}, {"obstacles_1.xml", "obstacles_1.etc"}}, realArt), true);
}

void ShippedArt::disposeGameplayAtlases() {
    Assets::disposeAtlas(Atlas::GAMEPLAY);
    Assets::disposeAtlas(Atlas::OBSTACLES);
}

void ShippedArt::applyViewConfig(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "viewConfig.xml";
    // Reading and parsing come first, so a missing file throws before any view setting is touched.
    platform::XmlDocument doc = platform::XmlDocument::parse(readFile(file), file.string());
    ViewConfig::config(doc.root(), "viewConfig.xml");
}

} // namespace zarrow
