// The built prize atlas against the books' progress files: every level's prize has its picture, found by both names
// the game derives from its prizeAsset, in both resolution folders.
#include "Constants.h"
#include "platform/display/PngCodec.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Without ZARROW_BUILD_DIR the built content is looked for under the working directory.
fs::path contentDir() {
    const char* build = std::getenv("ZARROW_BUILD_DIR");
    return fs::path(build ? build : ".") / zarrow::Constants::CONTENT / ("v" + zarrow::Constants::VERSION);
}

struct Region {
    int32_t x, y, width, height;
};

// SubTexture name -> region, after checking every region lies on the page.
std::map<std::string, Region> readAtlas(const fs::path& dir) {
    std::map<std::string, Region> regions;
    pugi::xml_document doc;
    // EXPECT and not ASSERT, because gtest's fatal checks can only be used in a function that
    // returns void.
    EXPECT_TRUE(doc.load_file((dir / "winObjects.xml").c_str())) << dir;
    const std::string image = doc.child("TextureAtlas").attribute("imagePath").as_string();
    EXPECT_EQ(image, "winObjects.png");
    // The size comes from the picture itself, so a page that no longer fits its XML is noticed.
    const auto page = zarrow::platform::PngCodec::readFile((dir / image).string());
    for (auto t : doc.child("TextureAtlas").children("SubTexture")) {
        // An absent attribute reads as 0, so a region without a width or height fails the check
        // below.
        const Region r{t.attribute("x").as_int(), t.attribute("y").as_int(), t.attribute("width").as_int(),
                       t.attribute("height").as_int()};
        // A region may end exactly at the edge: on a page 128 wide, x 100 with width 28 passes and
        // width 29 does not.
        EXPECT_TRUE(r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= page.width() &&
                    r.y + r.height <= page.height())
            << dir << ": " << t.attribute("name").as_string();
        regions[t.attribute("name").as_string()] = r;
    }
    return regions;
}

// Changes the first occurrence only; a text without it comes back as it was.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

TEST(PrizeAtlas, EveryLevelsPrizeIsInBothResolutionFolders) {
    const std::string version = zarrow::Constants::VERSION;
    const fs::path books = contentDir() / "progress" / "Books";
    ASSERT_TRUE(fs::is_directory(books));
    for (const char* hres : {"1024", "Iphone"}) {
        const auto atlas = readAtlas(contentDir() / "progress" / "winObjects" / hres);
        EXPECT_TRUE(atlas.count("0000_objectsBig")) << hres << ": the parchment";
        int32_t levels = 0;
        for (const auto& book : fs::directory_iterator(books)) {
            pugi::xml_document doc;
            // A book folder without a readable progress.xml is passed over, so the count of levels
            // is checked at the end to keep the test from passing on nothing.
            if (!doc.load_file((book.path() / "progress.xml").c_str())) continue;
            for (auto level : doc.child("progress").child("levels").children("level")) {
                ++levels;
                // The version goes in first, because the folder prefix built below holds the real
                // version while "[HRES]" is still a marker.
                const std::string asset =
                    replaceFirst(level.attribute("prizeAsset").as_string(), "[VERSION]", version);
                // Fatal, because the search result is used as a position below: npos + 6 would
                // wrap round to 5 and cut the name at a wrong place.
                ASSERT_NE(asset.find("[HRES]"), std::string::npos) << asset;
                // In a level: the folder prefix taken out; on the map: everything up to the marker.
                std::string inLevel = asset;
                const std::string folder = "content/v" + version + "/progress/winObjects/[HRES]";
                for (auto at = inLevel.find(folder); at != std::string::npos; at = inLevel.find(folder)) {
                    inLevel.erase(at, folder.size());
                }
                // The marker is 6 characters long. Both names agree when the path starts with the
                // folder prefix; with anything in front of it, the level's name keeps that part
                // and the map's name loses it.
                const std::string onMap = asset.substr(asset.find("[HRES]") + 6);
                EXPECT_TRUE(atlas.count(inLevel + "Story")) << hres << ": " << book.path().filename() << " " << asset;
                EXPECT_TRUE(atlas.count(onMap + "Story")) << hres << ": " << book.path().filename() << " " << asset;
            }
        }
        EXPECT_GT(levels, 0) << "no progress file names a prize";
    }
}

} // namespace
