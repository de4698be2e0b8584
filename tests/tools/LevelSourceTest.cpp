/*
 * Takes levels through their text and binary forms and checks that nothing is lost on the way.
 * LevelSource::parse turns text into level data, LevelFileWriter::write turns that into bytes,
 * BinaryLevelData reads the bytes back, and LevelSource::print gives text again. One test runs the
 * whole circle on a data file, another reads a loosely written source and checks the defaults. The
 * remaining tests feed in mistakes and oversized input and check the message of the
 * LevelSourceError, including the line it names.
 */
#include "level/LevelSource.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zarrow {
namespace {

using ::testing::HasSubstr;

// A missing file gives an empty string rather than an error, so the caller asserts on the content.
// Without ZARROW_TEST_DATA the path is relative to the working directory.
std::string readData(const std::string& name) {
    const char* root = std::getenv("ZARROW_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/level/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The span is only a view, so the caller keeps the vector alive for as long as it uses the level.
BinaryLevelData decode(const std::vector<uint8_t>& bytes) {
    return BinaryLevelData(std::span<const uint8_t>(bytes));
}

// Every item of the format once, codes outside the legends included.
TEST(LevelSource, CompilesToAFileThatDumpsBackToTheSameSource) {
    const std::string source = readData("everything.txt");
    ASSERT_FALSE(source.empty());

    const std::vector<uint8_t> bytes = LevelFileWriter::write(LevelSource::parse(source));
    const BinaryLevelData level = decode(bytes);
    // Compared character by character, so the data file has to be written exactly as print() would
    // write it: a comment or another order of items in it would fail here.
    EXPECT_EQ(LevelSource::print(level), source);
    EXPECT_EQ(LevelFileWriter::write(LevelSource::parse(LevelSource::print(level))), bytes);

    EXPECT_EQ(level.colors().back(), "dark blue");
    // Quotes, a tab and a control character in one value take the text through the escapes of both
    // the printer and the parser.
    EXPECT_EQ(level.modeGoal(), "0 \"none\"\t\x01");
    EXPECT_EQ(level.getTileData(6, 5)->id(), -1);
    EXPECT_EQ(level.getObstacle(4, 2)->id(), 8) << "^ is the broom facing up";
    EXPECT_EQ(level.getObstacle(1, 3)->id(), 10);
    EXPECT_EQ(level.getGemData(2, 2)->id(), 6);
    EXPECT_EQ(level.prize()->id(), 5);
    EXPECT_EQ(level.magic()->id(), 0);
    // A block that is present but empty differs from one that is absent, and the difference has to
    // survive the binary form. Fatal, because the next line dereferences it.
    ASSERT_TRUE(level.treasureChests());
    EXPECT_TRUE(level.treasureChests()->empty());
    EXPECT_EQ(level.pipes()->at(1), BinaryTileData(4, 0, 4)) << "elbow90 is code 4";
    EXPECT_EQ(level.triggers().at(0).disableTriggers(), "3,4");
}

TEST(LevelSource, ReadsAHandWrittenSourceWithDefaultsCommentsAndAnyOrder) {
    // The mode stands before the size and the gems before the tiles. Only rows and columns have a
    // fixed place, ahead of any grid.
    const std::string source = R"(# a small level
mode pets        # rescue two
modeGoal 2
rows 2
columns 3
colors red BLUE
mastery 10 20 30
loseCondition Moves
loseLimit 15
maxScore 40

gems
p . r
. . .
tiles
e e e

g g g
chest 4 16 0 2
waypoint 0 12 8
pipes
)";
    const BinaryLevelData level = LevelSource::parse(source);
    EXPECT_EQ(level.rows(), 2);
    EXPECT_EQ(level.columns(), 3);
    EXPECT_EQ(level.colors(), (std::vector<std::string>{"red", "BLUE"}));
    EXPECT_EQ(level.booster_3(), "None");
    EXPECT_EQ(level.normalMusic(), "");
    EXPECT_EQ(level.width(), 0);
    EXPECT_EQ(level.getGemData(0, 0)->id(), 6);
    // Cell (2,1) is the last "g" of the second tile row. Were the blank line counted as a row, the
    // grid would not line up with its two rows.
    EXPECT_EQ(level.getTileData(2, 1)->id(), 0) << "blank lines inside a grid are skipped";
    EXPECT_EQ(level.getObstacle(0, 0), nullptr) << "a grid left out has no records";
    EXPECT_EQ(level.treasureChests()->size(), 1u) << "a record creates its block";
    // The bare word "pipes" makes an empty block, while potions and magic, never mentioned, stay
    // absent.
    EXPECT_TRUE(level.pipes() && level.pipes()->empty());
    EXPECT_FALSE(level.potions());
    EXPECT_FALSE(level.magic());
    // The printed text has no need to look like the handwritten one, so the level data is compared
    // instead of the text.
    EXPECT_EQ(LevelSource::parse(LevelSource::print(level)), level);
}

TEST(LevelSource, RejectsMistakesWithTheirLine) {
    const std::string header = "rows 2\ncolumns 2\nmastery 1 2 3\ncolors red\nloseCondition Moves\nloseLimit 5\n"
                               "maxScore 9\nmode magic\n";  // lines 1 to 8
    struct Case {
        std::string source;
        const char* message;
    };
    const std::vector<Case> cases = {
        {header + "tile\n", "level:9: unknown item \"tile\""},
        {header + "tiles\ng g\ng\n", "level:11: tiles row 1 has 1 cells, not 2"},
        {header + "tiles\ng x\n", "level:10: tiles: unknown cell \"x\" (use . g e m or a number)"},
        {header + "obstacles\n. .\n", "level:10: obstacles ends after 1 of 2 rows"},
        {header + "gems\n. 99999999999\n. .\n", "level:10: gems: \"99999999999\" is not a whole number"},
        {header + "waypoint 1 2\n", "level:9: waypoint takes 3 values, not 2"},
        {header + "waypoint 1 2 3x\n", "\"3x\" is not a whole number"},
        {header + "flow 1 1\nflow 2 2\n", "level:10: \"flow\" is given twice"},
        {header + "mode score\n", "level:9: \"mode\" is given twice"},
        {header + "tiles\n. .\n. .\nrows 3\n", "level:12: \"rows\" must come before the grids"},
        {header + "pipe bent 0 0\n", "level:9: pipe code: \"bent\" is not a whole number"},
        {header + "normalMusic \"open\n", "level:9: a quoted text has no closing quote"},
        {header + "normalMusic \"\\q\"\n", "level:9: unknown escape \\q"},
        {"rows 0\ncolumns 2\ntiles\n", "level:3: rows: 0 is outside 1 to 200"},
        {"rows 2\ntiles\n", "level:2: rows and columns must come before the grids"},
        {"rows 2\ncolumns 2\nmastery 1 2 3\n", "level:3: the header field \"colors\" is missing"},
    };
    for (const Case& c : cases) {
        try {
            LevelSource::parse(c.source);
            // Not fatal, so the remaining cases still run when one mistake is accepted.
            ADD_FAILURE() << "parsed: " << c.message;
        } catch (const LevelSourceError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

TEST(LevelSource, AHugeSourceOrFieldIsRefusedWithoutEchoingIt) {
    const std::string header = "rows 2\ncolumns 2\nmastery 1 2 3\ncolors red\nloseCondition Moves\nloseLimit 5\n"
                               "maxScore 9\nmode magic\n";
    const std::string field(1'000'000, '7');
    // The million digits stand in turn as a number, as an item's name and as a grid cell, since
    // each place builds its own message.
    for (const std::string& source : {header + "waypoint 1 2 " + field + "\n", header + field + "\n",
                                      header + "tiles\n. " + field + "x\n. .\n"}) {
        try {
            LevelSource::parse(source);
            ADD_FAILURE() << "parsed";
        } catch (const LevelSourceError& error) {
            // The ellipsis shows that the field was shortened, and the limit of 200 bytes holds
            // for the whole message, line number included.
            EXPECT_THAT(error.what(), HasSubstr("…"));
            EXPECT_LT(std::string(error.what()).size(), 200u);
        }
    }
    try {
        // The filler is one long comment, and the header in front puts the text over MAX_BYTES by
        // its own length. The message checked below ties the refusal to the size and not to the
        // content.
        LevelSource::parse(header + std::string(LevelSource::MAX_BYTES, '#'));
        ADD_FAILURE() << "parsed";
    } catch (const LevelSourceError& error) {
        EXPECT_THAT(error.what(), HasSubstr("more than a level source may hold"));
    }
}

} // namespace
} // namespace zarrow
