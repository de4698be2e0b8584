/*
 * Checks how map content is read and what happens when it is broken. The reader is tested alone on
 * small JSON layouts; then whole maps are built over one damaged file at a time, and the error
 * must name that file. A last test looks for the texts, the star picture and the sounds in the
 * built content folder.
 */
#include "MapFixture.h"

#include "foundation/SfxMgr.h"
#include "ui/Map/MapContentError.h"
#include "ui/Map/WorldmapEntries.h"

#include <set>

namespace zarrow::test {
namespace {

using Entries = std::vector<std::tuple<std::string, int32_t, int32_t>>;

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(WorldmapEntriesTest, ReadsLevelAndGateEntriesAndNamesTheFaultyOne) {
    // Wraps a clip list in the minimal layout the reader accepts: an object whose "pos" holds
    // "clips".
    auto layout = [](platform::ObjectValue clips) {
        platform::ObjectValue pos{{"name", "Worldmap"}};
        pos["clips"] = std::move(clips);
        platform::ObjectValue l = platform::ObjectValue::object();
        l["pos"] = pos;
        return l;
    };
    // Digits are read up to the first other character, so "levelBtn_12abc" is level 12. Fractions
    // are cut towards zero: 10.9 gives 10 and -3.5 gives -3. The tree and the nameless clip are
    // skipped without an error.
    auto entries = WorldmapEntries::read(
        layout(platform::ObjectValue::parse(R"([{"name":"levelBtn_12abc","x":10.9,"y":-3.5},{"name":"unlockGate3","x":1,"y":2},
            {"name":"tree","x":0,"y":0},{"x":1}])")),
        "Worldmap.sym");
    ASSERT_EQ(entries.levels().size(), 1u);
    EXPECT_EQ(entries.levels()[0], (WorldmapEntries::Entry{12, 10, -3}));
    EXPECT_EQ(entries.gates(), (std::vector<WorldmapEntries::Entry>{{3, 1, 2}}));
    // The number starts after the first underscore of the name, which here is not the button's.
    struct Bad {
        const char* clips;
        const char* fault;
    };
    // Level 0 counts as no number, a quoted "7" is not taken for a number, and 1e300 does not fit
    // the integer position.
    for (const Bad& b : {Bad{R"([{"name":"a_levelBtn_5","x":0,"y":0}])", "has no level number"},
                         Bad{R"([{"name":"levelBtn_","x":0,"y":0}])", "has no level number"},
                         Bad{R"([{"name":"levelBtn_0","x":0,"y":0}])", "has no level number"},
                         Bad{R"([{"name":"levelBtn_3","y":0}])", "has no number x"},
                         Bad{R"([{"name":"levelBtn_3","x":"7","y":0}])", "has no number x"},
                         Bad{R"([{"name":"levelBtn_3","x":1e300,"y":0}])", "out of range"},
                         Bad{R"([{"name":"unlockGateA","x":0,"y":0}])", "gate digit"},
                         Bad{R"([7])", "is not a clip"}}) {
        try {
            WorldmapEntries::read(layout(platform::ObjectValue::parse(b.clips)), "Worldmap.sym");
            // Reached only when read did not throw, so a fault that is silently accepted fails the
            // test.
            ADD_FAILURE() << b.clips << " was read";
        } catch (const MapContentError& e) {
            // The message gives the clip's zero-based place in the list, which is 0 for these
            // single-clip layouts.
            EXPECT_NE(std::string(e.what()).find("Worldmap.sym: clip 0"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(b.fault), std::string::npos) << e.what();
        }
    }
    // A missing "pos" and bytes that are no layout at all must raise the same error type, so
    // callers need one catch.
    EXPECT_THROW(WorldmapEntries::read(platform::ObjectValue::object(), "Worldmap.sym"), MapContentError);
    EXPECT_THROW(WorldmapEntries::readBytes(bytesOf("not a layout"), "Worldmap.sym"), MapContentError);
}

class MapContentTest : public MapFixture {
protected:
    // Builds the map over the files as replaced and returns the error's text ("" when it was built).
    std::string buildError() {
        // Only MapContentError is turned into text. Another exception type escapes and fails the
        // test.
        try {
            buildMap();
        } catch (const MapContentError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(MapContentTest, BrokenMapFilesGiveAnErrorNamingTheFileNeverACrash) {
    struct Case {
        const char* item;
        std::vector<uint8_t> bytes;
        const char* file;
    };
    // Item is the loader name whose file gets replaced, file is the name the error must contain.
    // Some bytes cannot be decoded; others decode well but hold the wrong content, such as a
    // Worldmap layout without clips given as the highlight layout.
    const std::vector<Case> cases = {
        {"worldMapTile12", bytesOf("GIF89a not a picture"), "worldTile12.atf"},
        {"MapHighlightAtlas", bytesOf("\x89PNG broken"), "mapStates.etc"},
        {"MapHighlightSYM", bytesOf("{}"), "mapStates.sym"},
        {"MapHighlightSYM", worldmapBytes({}), "mapStates.sym"},
        {"WorldmapSYM", bytesOf("\xff\xff\xff"), "Worldmap.sym"},
        {"WorldmapSYM", worldmapBytes({{"levelBtn_1", 0, 0}, {"unlockGateX", 0, 0}}), "Worldmap.sym"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // replaceFile changes the registered path for good. Without restoring the copy, an earlier
        // broken file would still be there in the next case and could raise its error first.
        const auto kept = m_files;
        replaceFile(c.item, c.bytes);
        const std::string error = buildError();
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        // Drops whatever the failed build left behind before the next one starts.
        m_map.reset();
        m_files = kept;
    }
    // And the shipped files build.
    EXPECT_EQ(buildError(), "");
}

TEST_F(MapContentTest, TheMapsTextsAndSoundsShip) {
    std::ifstream in(buildDirectory() / "contentAndroid" / "v1.65" / "Langs" / "en_US.lng");
    ASSERT_TRUE(in);
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        // The key is the text before the first "="; lines without one are skipped.
        if (auto eq = line.find('='); eq != std::string::npos) keys.insert(line.substr(0, eq));
    }
    for (const char* key : {"tip.button.getobject", "tip.button.freepets", "tip.button.getscore", "tip.button.getpotions"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
    const auto platformDir = buildDirectory() / "contentAndroid" / "v1.65" / "atlas" / "android_16_9";
    EXPECT_TRUE(std::filesystem::exists(platformDir / "star.png"));
    for (const char* sound : {"UiZoomIn", "UiZoomOut", "MapRollover"}) {
        bool found = false;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(buildDirectory() / "contentAndroid" / "v1.65")) {
            // The stem leaves out the extension, so UiZoomIn may ship in any format and any
            // subfolder.
            if (entry.path().stem() == sound) found = true;
        }
        EXPECT_TRUE(found) << sound;
    }
}

} // namespace
} // namespace zarrow::test
