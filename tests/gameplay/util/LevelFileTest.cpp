/*
 * Checks the level file format from both ends: what the decoder accepts, what it rejects and under
 * which field name, and that the writer and the validator hold to the same limits. Valid input
 * comes from fullLevel, a level built through setters and passed to LevelFileWriter; broken input
 * comes mostly from RawLevel, which puts bytes together without judging them. Both go through
 * decode, and a rejection reaches the test as a LevelFileError. Breaking a structural limit makes
 * decoder and writer throw, while contentProblems only returns texts about codes, names and mode
 * rules. The tests share no state, since each builds its own levels.
 */
#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileError.h"
#include "gameplay/core/util/LevelFileOutput.h"
#include "gameplay/core/util/LevelFileValidator.h"
#include "gameplay/core/util/LevelFileWriter.h"
#include "gameplay/core/util/PipeType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace zarrow {
namespace {

using ::testing::HasSubstr;

// A level file written field by field, so that a test can break any count or record the writer would refuse.
struct RawLevel {
    using Record = std::array<int32_t, 3>;

    // The default board has columns 0 to 3 and rows 0 to 2. Several malformed cases lean on these
    // sizes, such as a tile in column 4 or an obstacle in row 3, so changing them changes what
    // those cases prove.
    int32_t rows = 3;
    int32_t columns = 4;
    // Left unset, the count written is the real size of the list. Once set, it replaces that
    // number while the list is still written as it stands, so a count of -1 can precede two real
    // colors. The other optional counts work the same way.
    std::optional<int32_t> colorCount;
    std::vector<std::string> colors{"red", "blue"};
    std::string normalMusic;
    int32_t loseLimit = 20;
    std::string mode = "magic";
    std::optional<int32_t> tileCount;
    // A record holds code, column and row in that order: {1, 3, 2} is code 1 in the bottom right
    // cell of the 4 by 3 board. Gems and obstacles are given in cells too.
    std::vector<Record> tiles{{0, 0, 0}, {1, 3, 2}};
    std::vector<Record> gems{{6, 1, 1}};
    std::vector<Record> obstacles;
    std::optional<int32_t> waypointCount;
    // The decoder insists on at least one waypoint, so the default level needs this record to be
    // decodable. Waypoints hold positions, limited to a fixed range and not to the cells of the
    // board.
    std::vector<Record> waypoints{{1, 16, 8}};
    std::optional<int32_t> triggerCount;
    std::vector<BinaryTriggerData> triggers;
    uint8_t magicFlag = 0;
    // Reaches the file only when magicFlag is not zero. Unlike a tile record, its x and y count 8
    // units to a cell, so {0, 8, 8} means column 1, row 1; prize uses the same units.
    Record magic{0, 8, 8};
    uint8_t prizeFlag = 0;
    Record prize{0, 0, 0};
    // Everything after the prize: tagged blocks, or anything else.
    std::vector<uint8_t> tail;

    // The count and the list are written independently, so an overridden count can promise more or
    // fewer records than follow.
    static void records(LevelFileOutput& out, std::optional<int32_t> count, const std::vector<Record>& list) {
        out.writeInt(count.value_or(int32_t(list.size())));
        for (const auto& r : list) BinaryTileData(r[0], r[1], r[2]).write(out);
    }

    // Appends one tagged block: the tag text, the count, then the numbers of each record. The
    // count is a separate argument so that it can disagree with the list, and records are plain
    // number lists because a chest has four numbers where a pipe or potion has three. Returning
    // the object lets a test chain blocks in the order they should appear in the file.
    RawLevel& block(const std::string& tag, int32_t count, const std::vector<std::vector<int32_t>>& list) {
        LevelFileOutput out;
        out.writeString("tag", tag);
        out.writeInt(count);
        for (const auto& r : list) {
            for (int32_t v : r) out.writeInt(v);
        }
        // Adding to the end, not replacing, is what lets a test put the same tag into a file
        // twice.
        tail.insert(tail.end(), out.bytes().begin(), out.bytes().end());
        return *this;
    }

    // Writes the parts in the fixed order the decoder reads them. Nothing but the block tags marks
    // where a part begins, so a field added, dropped or moved here shifts the ones behind it, and
    // the byte offsets used by the truncated cases move as well.
    std::vector<uint8_t> bytes() const {
        LevelFileOutput out;
        out.writeInt(640);
        out.writeInt(480);
        out.writeInt(rows);
        out.writeInt(columns);
        for (int32_t score : {100, 200, 300}) out.writeInt(score);
        out.writeInt(colorCount.value_or(int32_t(colors.size())));
        for (const auto& c : colors) out.writeString("color", c);
        out.writeString("loseCondition", "Moves");
        out.writeInt(5);
        out.writeInt(loseLimit);
        out.writeInt(1000);
        for (const char* b : {"Hammer", "None", "Extra Moves"}) out.writeString("booster", b);
        out.writeString("normalMusic", normalMusic);
        out.writeString("tenseMusic", "tense02");
        out.writeString("mode", mode);
        out.writeString("modeGoal", "2");
        out.writeInt(7);
        records(out, tileCount, tiles);
        records(out, std::nullopt, gems);
        records(out, std::nullopt, obstacles);
        records(out, waypointCount, waypoints);
        out.writeInt(triggerCount.value_or(int32_t(triggers.size())));
        for (const auto& trigger : triggers) trigger.write(out, "trigger");
        // Flags are written as raw bytes, so a test can store a true other than 1.
        std::vector<uint8_t> bytes = out.take();
        // Writes the flag byte as given and the record only if the flag is not zero. A flag of 2
        // is therefore followed by a record, while a zero flag leaves the record out entirely.
        auto append = [&bytes](uint8_t flag, const Record& record) {
            bytes.push_back(flag);
            if (flag == 0) return;
            LevelFileOutput recordOut;
            BinaryTileData(record[0], record[1], record[2]).write(recordOut);
            bytes.insert(bytes.end(), recordOut.bytes().begin(), recordOut.bytes().end());
        };
        append(magicFlag, magic);
        append(prizeFlag, prize);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }
};

// Decoding happens in the constructor, so malformed bytes show up as a LevelFileError thrown from
// this call.
BinaryLevelData decode(const std::vector<uint8_t>& bytes) {
    return BinaryLevelData(std::span<const uint8_t>(bytes));
}

// A level that uses every part of the format.
BinaryLevelData fullLevel() {
    // Besides using each part of the format, this level must satisfy both the structural limits
    // and the content rules, because later tests change one thing in it and expect a single
    // complaint. With 9 rows and 8 columns, the prize at (24, 40) starts in column 3, row 5 and
    // its 4 × 4 cells end exactly in the last row.
    BinaryLevelData level;
    level.setWidth(720);
    level.setHeight(640);
    level.setBoardSize(9, 8);
    level.setMastery({1500, 3000, 4500});
    level.setColors({"Red", "yellow", "cyan", "green", "violet"});
    level.setLoseCondition("Time");
    level.setLoseWarning(10);
    level.setLoseLimit(90);
    level.setMaxScore(6000);
    level.setBooster(1, "Hammer");
    level.setBooster(2, "Bubble Machine");
    level.setBooster(3, "Extra Time");
    level.setNormalMusic("");
    level.setTenseMusic("tense01");
    level.setMode("elixir");
    level.setModeGoal("0");
    level.setPetSpawnInterval(12);
    // Starting at 1 leaves row 0 and column 0 without tile records. The pipes below stand in
    // column 0 and would otherwise break the rule that a pipe's cell has no tile record. The
    // remainder keeps the codes within 0 to 2, as 3 is not a known tile code.
    for (int32_t y = 1; y < 9; ++y) {
        for (int32_t x = 1; x < 8; ++x) level.setTileData(x, y, (x + y) % 3);
    }
    level.setGemData(2, 2, 4);
    level.setObstacle(3, 4, 10);
    level.setObstacle(5, 5, 5);
    level.setWaypoints({BinaryTileData(1, 32, 32), BinaryTileData(2, 32, 64)});
    level.setTriggers({BinaryTriggerData(1, 0, 40, 64, 8, 2, "3,4"), BinaryTriggerData(3, 8, 8, 8, 8, 1, "")});
    level.setMagic(BinaryTileData(0, 8, 8));
    level.setPrize(BinaryTileData(0, 24, 40));
    level.setPotions(std::vector<BinaryTileData>{BinaryTileData(1, 8, 48), BinaryTileData(2, 48, 8)});
    level.setTreasureChests(std::vector<BinaryChestData>{BinaryChestData(17, 56, 16, 3)});
    level.setPipes(std::vector<BinaryTileData>{BinaryTileData(9, 0, 3), BinaryTileData(4, 0, 4)});
    return level;
}

// Compares twice on purpose: equal levels show that the values survive, and equal bytes also catch
// a difference in encoding or order that comparing levels would not reveal.
TEST(LevelFile, WriterOutputDecodesToTheSameLevelAndWritesBackByteForByte) {
    const BinaryLevelData level = fullLevel();
    const std::vector<uint8_t> bytes = LevelFileWriter::write(level);

    const BinaryLevelData read = decode(bytes);
    EXPECT_EQ(read, level);
    EXPECT_EQ(read.booster_2(), "Bubble Machine");
    ASSERT_NE(read.getObstacle(3, 4), nullptr);
    // The setter takes column, row, code, but the record is built as code, column, row, so
    // setObstacle(3, 4, 10) comes back as (10, 3, 4).
    EXPECT_EQ(*read.getObstacle(3, 4), BinaryTileData(10, 3, 4));
    // This cell is on the board but was never given a record, unlike column 8 in the next check,
    // which does not exist. Both lookups answer null and do not throw.
    EXPECT_EQ(read.getTileData(0, 0), nullptr);
    EXPECT_EQ(read.getTileData(8, 0), nullptr) << "a cell off the board has no record";
    EXPECT_EQ(read.triggers()[0].disableTriggers(), "3,4");
    EXPECT_EQ(read.treasureChests()->at(0).boosterRewardLimit(), 3);

    EXPECT_EQ(LevelFileWriter::write(read), bytes);
}

TEST(LevelFile, DecodesTheFormatsEdges) {
    RawLevel raw;
    raw.rows = 4;
    raw.normalMusic = "";
    raw.tiles = {{0, 1, 1}, {2, 1, 1}};  // the later record for a cell wins
    raw.gems = {{3, 2, 0}};              // a gem on a cell without a tile record is kept
    raw.prizeFlag = 2;                   // any non-zero byte is true
    raw.prize = {7, 0, 0};
    // Magic keeps its zero flag and no block is added, so this one file covers both a present and
    // an absent optional record.
    const BinaryLevelData level = decode(raw.bytes());

    EXPECT_EQ(level.normalMusic(), "");
    EXPECT_EQ(level.tenseMusic(), "tense02");
    EXPECT_EQ(*level.getTileData(1, 1), BinaryTileData(2, 1, 1));
    EXPECT_EQ(*level.getGemData(2, 0), BinaryTileData(3, 2, 0));
    EXPECT_EQ(level.getTileData(2, 0), nullptr);
    ASSERT_TRUE(level.prize());
    EXPECT_EQ(level.prize()->id(), 7);
    EXPECT_FALSE(level.magic());
    EXPECT_FALSE(level.potions()) << "data ending after the prize leaves every block null";
    EXPECT_FALSE(level.treasureChests());
    EXPECT_FALSE(level.pipes());
}

TEST(LevelFile, ReadsTaggedBlocksInAnyOrderWithTheLastOfATagWinning) {
    RawLevel raw;
    // Six rows are needed for the pipe in row 5. They also let the potion at (16, 32) fit exactly:
    // it starts in column 2, row 4 and its 2 × 2 cells reach column 3, row 5.
    raw.rows = 6;
    raw.columns = 4;
    raw.block("PIPES", 1, {{2, 3, 5}})  // cells: column 3, row 5
        .block("CHESTS", 0, {})
        .block("POTIONS", 1, {{1, 0, 0}})
        .block("POTIONS", 2, {{4, 16, 32}, {5, 0, 8}});
    const BinaryLevelData level = decode(raw.bytes());

    ASSERT_TRUE(level.treasureChests());
    EXPECT_TRUE(level.treasureChests()->empty()) << "a block with no records is an empty list, not null";
    EXPECT_EQ(*level.pipes(), std::vector<BinaryTileData>{BinaryTileData(2, 3, 5)});
    // The second POTIONS block replaces the first completely. If the blocks were merged, the
    // potion with code 1 would be in the list as well.
    EXPECT_EQ(*level.potions(), (std::vector<BinaryTileData>{BinaryTileData(4, 16, 32), BinaryTileData(5, 0, 8)}));
}

// The decoder checks where a record lies but not whether its code or name is known; that is left
// to contentProblems. The records here all sit on the board, so only their codes and names are
// unusual.
TEST(LevelFile, DecodesWithoutJudgingCodesOrNames) {
    RawLevel raw;
    raw.colors = {"purple"};
    raw.mode = "unknown";
    raw.tiles = {{3, 0, 0}};
    raw.obstacles = {{11, 1, 0}};
    raw.gems = {{-4, 2, 2}};
    const BinaryLevelData level = decode(raw.bytes());
    EXPECT_EQ(level.getTileData(0, 0)->id(), 3);
    EXPECT_EQ(level.getObstacle(1, 0)->id(), 11);
    EXPECT_EQ(level.mode(), "unknown");
}

struct MalformedCase {
    // Becomes part of the generated test name, so googletest needs it to be unique and made of
    // letters, digits and underscores only.
    const char* name;
    // A function and not a finished vector, so the bytes are built when the test runs and not
    // while the table is being registered.
    std::function<std::vector<uint8_t>()> bytes;
    // Compared as a whole, index included, whereas the message below only has to occur somewhere
    // in the error text.
    const char* field;
    const char* message;
};

// Cuts the default file at a byte offset. Rows occupies bytes 8 to 11, so a length of 10 ends
// inside it. The second color begins at byte 37 with a two-byte length, so a length of 40 leaves
// just one letter of "blue".
std::vector<uint8_t> truncated(size_t length) {
    auto bytes = RawLevel().bytes();
    bytes.resize(length);
    return bytes;
}

// Turns a change to RawLevel into a builder for the table. Each call starts from a fresh default
// level, so cases cannot affect one another.
template <typename Change>
std::function<std::vector<uint8_t>()> with(Change change) {
    // Captured by value because the returned function outlives this call and its parameter.
    return [change] {
        RawLevel raw;
        change(raw);
        return raw.bytes();
    };
}

class MalformedLevelFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLevelFile, IsRejectedNamingTheField) {
    const MalformedCase& c = GetParam();
    // Built outside the try block, so that an error raised while preparing the input is not
    // mistaken for the decoder's rejection.
    const std::vector<uint8_t> bytes = c.bytes();
    try {
        decode(bytes);
        // Reached only if nothing was thrown. An exception of another type is not caught below and
        // fails the test too.
        FAIL() << "decoded";
    } catch (const LevelFileError& error) {
        EXPECT_EQ(error.field(), c.field);
        EXPECT_THAT(error.what(), HasSubstr(c.message));
    }
}

// Each case breaks one thing in an otherwise decodable file, so the reported field can be traced
// to that change. Some values probe arithmetic: a chest record takes 16 bytes, and 16 × 2^28 is
// 2^32, which becomes 0 in 32 bits, so a size check done in that width would let the huge block
// count through. In the trailing cases the bytes 0x00 0x03 are a text length of 3, while a single
// byte is too short even for the length.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedLevelFile,
    ::testing::Values(
        MalformedCase{"Empty", [] { return std::vector<uint8_t>{}; }, "width", "ends inside"},
        MalformedCase{"HeaderCutInRows", [] { return truncated(10); }, "rows", "ends inside"},
        MalformedCase{"CutInsideAText", [] { return truncated(40); }, "colors[1]", "ends inside"},
        MalformedCase{"NoRows", with([](RawLevel& r) { r.rows = 0; }), "rows", "0 is outside 1 to 200"},
        MalformedCase{"HugeColumns", with([](RawLevel& r) { r.columns = 1 << 30; }), "columns", "outside 1 to 200"},
        MalformedCase{"NegativeColorCount", with([](RawLevel& r) { r.colorCount = -1; }), "colors count",
                      "negative"},
        MalformedCase{"HugeTileCount", with([](RawLevel& r) { r.tileCount = 0x7fffffff; }), "tiles count",
                      "do not fit"},
        MalformedCase{"TileRightOfTheBoard", with([](RawLevel& r) { r.tiles = {{0, 4, 0}}; }), "tiles[0]",
                      "cell (column 4, row 0) lies outside the board of 4 columns and 3 rows"},
        MalformedCase{"GemAboveTheBoard", with([](RawLevel& r) { r.gems = {{0, 0, -1}}; }), "gems[0]", "outside"},
        MalformedCase{"ObstacleBelowTheBoard", with([](RawLevel& r) { r.obstacles = {{1, 1, 1}, {1, 0, 3}}; }),
                      "obstacles[1]", "outside"},
        MalformedCase{"LoseLimitThatOverflowsTheBonus", with([](RawLevel& r) { r.loseLimit = 0x7fffffff; }),
                      "loseLimit", "2147483647 is outside 0 to 10000"},
        MalformedCase{"NegativeLoseLimit", with([](RawLevel& r) { r.loseLimit = -2147483647 - 1; }), "loseLimit",
                      "outside 0 to 10000"},
        MalformedCase{"MusicPath", with([](RawLevel& r) { r.normalMusic = "../../sounds/x"; }), "normalMusic",
                      "a music id is a name"},
        MalformedCase{"WaypointFarOffTheBoard", with([](RawLevel& r) { r.waypoints = {{1, 16, 8}, {2, 0, 1 << 30}}; }),
                      "waypoints[1].y", "outside -3200 to 3200"},
        MalformedCase{"ChestAwardBeyondAStock", with([](RawLevel& r) { r.block("CHESTS", 1, {{1, 0, 0, 1 << 30}}); }),
                      "CHESTS[0].boosterRewardLimit", "outside 0 to 100"},
        MalformedCase{"NoWaypoint", with([](RawLevel& r) { r.waypoints = {}; }), "waypoints count",
                      "at least one waypoint"},
        MalformedCase{"NegativeTriggerCount", with([](RawLevel& r) { r.triggerCount = -3; }), "triggers count",
                      "negative"},
        MalformedCase{"TriggerCutInItsText",
                      [] {
                          RawLevel r;
                          r.triggers = {BinaryTriggerData(1, 0, 0, 8, 8, 1, "3,4")};
                          auto bytes = r.bytes();
                          // The file ends with the zero flags of magic and prize, one byte each.
                          // Removing three bytes takes both of them and the last character of
                          // "3,4", which puts the cut inside the trigger's text.
                          bytes.resize(bytes.size() - 3);
                          return bytes;
                      },
                      "triggers[0].disableTriggers", "ends inside"},
        MalformedCase{"FlowStartOffTheBoard",
                      with([](RawLevel& r) {
                          r.magicFlag = 1;
                          // 32 units at 8 to a cell is column 4, one past the last column of the
                          // default board.
                          r.magic = {0, 32, 0};
                      }),
                      "magic", "outside"},
        MalformedCase{"PrizeOverTheRightEdge",
                      with([](RawLevel& r) {
                          // Six rows leave room for the prize's height, so only its width is at
                          // fault: x 24 is column 3, and four cells from there reach column 6,
                          // while the last column is 5.
                          r.rows = 6;
                          r.columns = 6;
                          r.prizeFlag = 1;
                          r.prize = {0, 24, 0};
                      }),
                      "prize", "the 4 × 4 cells from (column 3, row 0)"},
        MalformedCase{"PotionOverTheBottomEdge", with([](RawLevel& r) { r.block("POTIONS", 1, {{1, 0, 16}}); }),
                      "POTIONS[0]", "the 2 × 2 cells from (column 0, row 2)"},
        MalformedCase{"ChestAtNegativeCell", with([](RawLevel& r) { r.block("CHESTS", 1, {{1, -8, 0, 2}}); }),
                      "CHESTS[0]", "outside"},
        MalformedCase{"PipeInEditorUnits", with([](RawLevel& r) { r.block("PIPES", 1, {{2, 24, 16}}); }),
                      "PIPES[0]", "outside"},
        MalformedCase{"ReplacedBlockOffTheBoard",
                      with([](RawLevel& r) { r.block("PIPES", 1, {{2, 1, 1}}).block("PIPES", 1, {{2, 9, 1}}); }),
                      "PIPES[0]", "outside"},
        MalformedCase{"HugeBlockCount", with([](RawLevel& r) { r.block("CHESTS", 1 << 28, {}); }), "CHESTS count",
                      "do not fit"},
        MalformedCase{"NegativeBlockCount", with([](RawLevel& r) { r.block("PIPES", -1, {}); }), "PIPES count",
                      "negative"},
        MalformedCase{"LowerCaseTag", with([](RawLevel& r) { r.block("potions", 0, {}); }), "block tag",
                      "Unknown extra data potions"},
        MalformedCase{"TrailingByte", with([](RawLevel& r) { r.tail = {0x00}; }), "block tag", "ends inside"},
        MalformedCase{"TrailingText", with([](RawLevel& r) { r.tail = {0x00, 0x03, 'a', 'b', 'c'}; }),
                      "block tag", "Unknown extra data abc"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// The table above looks only for a part of the message; here the whole text is compared, so a
// prefix such as the field name would be noticed.
TEST(LevelFile, UnknownTagMessageIsExactlyTheTag) {
    RawLevel raw;
    raw.block("potions", 0, {});
    try {
        decode(raw.bytes());
        FAIL();
    } catch (const LevelFileError& error) {
        EXPECT_STREQ(error.what(), "Unknown extra data potions");
    }
}

// Tries each possible cut of a valid file. A prefix may decode only if it stops right after the
// prize or between two tagged blocks, because the blocks are optional; elsewhere it must throw
// LevelFileError, and another exception type would fail the test.
TEST(LevelFile, EveryTruncationOfAValidFileFailsCleanlyUnlessItEndsBetweenBlocks) {
    const std::vector<uint8_t> bytes = LevelFileWriter::write(fullLevel());
    int decoded = 0;
    // Stops one byte short of the full file, so the complete level is not among the decoded ones
    // counted below.
    for (size_t length = 0; length < bytes.size(); ++length) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
        try {
            const BinaryLevelData level = decode(cut);
            ++decoded;
            // PIPES is the last block written, so it is complete only in the whole file; a shorter
            // prefix that decodes must leave the pipes null.
            EXPECT_FALSE(level.pipes()) << "length " << length;
        } catch (const LevelFileError&) {
        }
    }
    EXPECT_EQ(decoded, 3) << "before POTIONS, before CHESTS and before PIPES";
}

TEST(LevelFile, WriterRefusesWhatTheReaderWouldReject) {
    // Applies one change to a fresh valid level and expects the write to fail on exactly the named
    // field.
    auto refuses = [](const std::function<void(BinaryLevelData&)>& change, const std::string& field) {
        BinaryLevelData level = fullLevel();
        change(level);
        try {
            LevelFileWriter::write(level);
            ADD_FAILURE() << field << ": written";
        } catch (const LevelFileError& error) {
            EXPECT_EQ(error.field(), field) << error.what();
        }
    };
    refuses([](auto& l) { l.setWaypoints({}); }, "waypoints count");
    // x 40 is column 5, and four cells from there need column 8, but the board's columns end at 7.
    refuses([](auto& l) { l.setPrize(BinaryTileData(0, 40, 0)); }, "prize");
    // The first pipe shares its cell with a tile record, which is a content problem and does not
    // stop the writer. Only the second one, in column 8, is refused, hence the index 1.
    refuses([](auto& l) { l.setPipes(std::vector<BinaryTileData>{BinaryTileData(2, 1, 1), {2, 8, 0}}); },
            "PIPES[1]");
    // y 72 is row 9, one below the last row, 8.
    refuses([](auto& l) { l.setTreasureChests(std::vector<BinaryChestData>{{1, 0, 72, 1}}); }, "CHESTS[0]");
    refuses([](auto& l) { l.setTenseMusic(std::string(70000, 'x')); }, "tenseMusic");
    // A text is stored behind a two-byte length, which reaches 65535 at most, so this one is a
    // single character too long.
    refuses([](auto& l) { l.setTriggers({BinaryTriggerData(1, 0, 0, 8, 8, 1, std::string(65536, '1'))}); },
            "triggers[0].disableTriggers");

    BinaryLevelData level;
    // These two setters throw at once, the second with a standard exception. The other setters
    // used in this test accept the value, and the breach surfaces when the level is written.
    EXPECT_THROW(level.setBoardSize(0, 5), LevelFileError);
    EXPECT_THROW(level.setTileData(1, 0, 0), std::out_of_range) << "the default board is 1 × 1";
}

TEST(LevelFile, WriterRefusesNumbersOutsideWhatPlayCanUseAndListsEveryBreach) {
    using V = LevelFileValidator;
    struct Case {
        std::function<void(BinaryLevelData&)> change;
        const char* field;
    };
    // Where a limit has a name, the value is one step past it, so these cases and the edge values
    // further down pin the limit from both sides.
    const std::vector<Case> cases = {
        {[](auto& l) { l.setWidth(-1); }, "width"},
        {[](auto& l) { l.setHeight(V::MAX_EXTENT + 1); }, "height"},
        {[](auto& l) { l.setMastery({0, 0, V::MAX_SCORE + 1}); }, "mastery[2]"},
        {[](auto& l) { l.setMaxScore(-1); }, "maxScore"},
        {[](auto& l) { l.setLoseWarning(V::MAX_LOSE_LIMIT + 1); }, "loseWarning"},
        {[](auto& l) { l.setPetSpawnInterval(-5); }, "petSpawnInterval"},
        {[](auto& l) { l.setTenseMusic("tense 01"); }, "tenseMusic"},
        {[](auto& l) { l.setTenseMusic("/usr/share/sounds/x.ogg"); }, "tenseMusic"},
        {[](auto& l) { l.setNormalMusic(std::string(V::MAX_MUSIC_ID + 1, 'a')); }, "normalMusic"},
        {[](auto& l) { l.setWaypoints({BinaryTileData(-1, 0, 0)}); }, "waypoints[0].id"},
        {[](auto& l) { l.setWaypoints({BinaryTileData(1, V::MAX_POSITION + 1, 0)}); }, "waypoints[0].x"},
        {[](auto& l) { l.setTriggers({BinaryTriggerData(1, 0, 0, -8, 8, 1, "")}); }, "triggers[0].width"},
        {[](auto& l) { l.setTriggers({BinaryTriggerData(1, 0, 0, 8, 8, V::MAX_ID + 1, "")}); },
         "triggers[0].waypoint"},
        {[](auto& l) { l.setPrize(BinaryTileData(-3, 24, 40)); }, "prize.id"},
        {[](auto& l) { l.setPotions(std::vector<BinaryTileData>{BinaryTileData(V::MAX_ID + 1, 8, 48)}); },
         "POTIONS[0].id"},
        {[](auto& l) { l.setTreasureChests(std::vector<BinaryChestData>{{17, 56, 16, -1}}); },
         "CHESTS[0].boosterRewardLimit"},
    };
    for (const Case& c : cases) {
        BinaryLevelData level = fullLevel();
        c.change(level);
        try {
            LevelFileWriter::write(level);
            ADD_FAILURE() << c.field << ": written";
        } catch (const LevelFileError& error) {
            EXPECT_EQ(error.field(), c.field) << error.what();
        }
    }

    // Every number at the edge of its range is kept.
    BinaryLevelData edges = fullLevel();
    edges.setWidth(V::MAX_EXTENT);
    edges.setMastery({0, V::MAX_SCORE, V::MAX_SCORE});
    edges.setMaxScore(V::MAX_SCORE);
    edges.setLoseLimit(V::MAX_LOSE_LIMIT);
    edges.setLoseWarning(0);
    edges.setNormalMusic(std::string(V::MAX_MUSIC_ID, 'a'));
    edges.setTenseMusic("tense_01-b");
    // The negative position shows that waypoints may lie off the board as long as they stay within
    // the position range.
    edges.setWaypoints({BinaryTileData(V::MAX_ID, -V::MAX_POSITION, V::MAX_POSITION)});
    edges.setTriggers({BinaryTriggerData(0, V::MAX_POSITION, -V::MAX_POSITION, V::MAX_POSITION, 0, V::MAX_ID, "")});
    edges.setTreasureChests(std::vector<BinaryChestData>{{17, 56, 16, V::MAX_CHEST_REWARD}});
    // Passing needs the writer and the decoder to agree that the limits themselves are allowed,
    // and the values to come back unchanged.
    EXPECT_EQ(decode(LevelFileWriter::write(edges)), edges);

    BinaryLevelData three = fullLevel();
    three.setLoseLimit(-1);
    three.setNormalMusic("../x");
    three.setTreasureChests(std::vector<BinaryChestData>{{17, 56, 16, 101}});
    std::vector<std::string> fields;
    // The writer throws a single error, while structureProblems collects the breaches and returns
    // them together. The order of the result is part of what is checked.
    for (const LevelFileError& error : LevelFileValidator::structureProblems(three)) fields.push_back(error.field());
    EXPECT_EQ(fields, (std::vector<std::string>{"loseLimit", "normalMusic", "CHESTS[0].boosterRewardLimit"}));
}

// Long texts are cut and followed by their full size in bytes, not characters: 39 letters, a
// two-byte "é" and the 9 bytes after it give the 50 expected below. Quotes and backslashes gain a
// backslash, and a newline appears as \x0a, so a message stays on one line.
TEST(LevelFile, MessagesShowAtMostTheStartOfAText) {
    EXPECT_EQ(LevelFileValidator::quote("a\"b\\\n"), "\"a\\\"b\\\\\\x0a\"");
    const std::string huge(10'000'000, 'z');
    const std::string shown = LevelFileValidator::quote(huge);
    EXPECT_EQ(shown, "\"" + std::string(LevelFileValidator::MAX_SHOWN, 'z') + "\"… (10000000 bytes)");
    // Cut before a character of several bytes, not inside it.
    EXPECT_EQ(LevelFileValidator::quote(std::string(39, 'e') + "é and more"),
              "\"" + std::string(39, 'e') + "\"… (50 bytes)");

    BinaryLevelData level = fullLevel();
    level.setMode(huge);
    const std::vector<std::string> problems = LevelFileValidator::contentProblems(level);
    // An unknown mode yields just this one problem, because the rules tied to a particular mode
    // are not applied to it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_LT(problems[0].size(), 200u) << "the mode is not echoed whole";
}

TEST(LevelFile, ContentProblemsNameEachBrokenRule) {
    EXPECT_THAT(LevelFileValidator::contentProblems(fullLevel()), ::testing::IsEmpty());
    // A level fresh from its default constructor must also pass the content rules.
    EXPECT_THAT(LevelFileValidator::contentProblems(BinaryLevelData()), ::testing::IsEmpty());

    struct Case {
        std::function<void(BinaryLevelData&)> change;
        const char* problem;
    };
    // Names are compared with case, so "moves" and "Bubble machine" are wrong although "Moves" and
    // "Bubble Machine" are known. The score cases set the goal together with the mode, since the
    // base level's goal belongs to elixir. Pipe code 11 is tried in column 0, where no tile record
    // exists, so that only the code is wrong.
    const std::vector<Case> cases = {
        {[](auto& l) { l.setTileData(1, 1, 3); }, "tiles: cell (column 1, row 1) has the unknown tile code 3"},
        {[](auto& l) { l.setObstacle(1, 1, 11); }, "unknown obstacle code 11"},
        {[](auto& l) { l.setGemData(1, 1, 7); }, "unknown gem code 7"},
        {[](auto& l) { l.setGemData(1, 1, 6); }, "holds a pet in a level whose mode is \"elixir\""},
        {[](auto& l) { l.setColors({"pink", "nocolor"}); }, "colors: none of the names"},
        {[](auto& l) { l.setLoseCondition("moves"); }, "loseCondition: \"moves\""},
        {[](auto& l) { l.setBooster(2, "Bubble machine"); }, "booster_2: \"Bubble machine\""},
        {[](auto& l) { l.setMode("potions"); }, "mode: \"potions\" is not a mode"},
        {[](auto& l) { l.setPotions(std::nullopt); }, "POTIONS: an elixir level needs 1 to 5 potions, not 0"},
        {[](auto& l) { l.setPotions(std::vector<BinaryTileData>(6, BinaryTileData(1, 8, 8))); }, "not 6"},
        {[](auto& l) { l.setMode("score"); l.setModeGoal("4 stars"); }, "modeGoal: a score level needs 1 to 3"},
        {[](auto& l) { l.setMode("score"); l.setModeGoal(""); }, "modeGoal: a score level needs 1 to 3"},
        {[](auto& l) { l.setMode("pets"); l.setModeGoal("6"); }, "at most 5 pets"},
        {[](auto& l) { l.setPipes(std::vector<BinaryTileData>{BinaryTileData(11, 0, 0)}); },
         "PIPES[0]: unknown pipe code 11"},
        {[](auto& l) { l.setPipes(std::vector<BinaryTileData>{BinaryTileData(2, 1, 1)}); },
         "PIPES[0]: cell (column 1, row 1) also has a tile record"},
    };
    for (const Case& c : cases) {
        BinaryLevelData level = fullLevel();
        c.change(level);
        // ElementsAre with one matcher demands exactly one problem, so a change that sets off a
        // second rule fails the test too.
        EXPECT_THAT(LevelFileValidator::contentProblems(level), ::testing::ElementsAre(HasSubstr(c.problem)))
            << c.problem;
    }

    // Gem code 6 is a pet: the same gem was a problem in the elixir level above. The goal of 5 is
    // the highest allowed, and the potions left over from the base level draw no complaint outside
    // elixir mode.
    BinaryLevelData pets = fullLevel();
    pets.setMode("pets");
    pets.setModeGoal("5");
    pets.setGemData(1, 1, 6);
    EXPECT_THAT(LevelFileValidator::contentProblems(pets), ::testing::IsEmpty()) << "pets belong in a pets level";
}

// toString takes the address of a constant, and a null pointer gives the text "NULL" instead of an
// error.
TEST(PipeType, NamesItsConstantsAndNullForAnythingElse) {
    EXPECT_EQ(PipeType::toString(&PipeType::L_PIPE), "L_PIPE");
    EXPECT_EQ(PipeType::toString(&PipeType::SOURCE_PIPE), "SOURCE_PIPE");
    EXPECT_EQ(PipeType::toString(nullptr), "NULL");
}

} // namespace
} // namespace zarrow
