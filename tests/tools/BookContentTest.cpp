// The books as shipped in the built content folder, read through the game's own readers: every level that
// progress.xml names is there, decodes and agrees with its pregame record; the regions cover the book once; the
// achievement groups, the map's buttons and the book file's slots are the ones the screens look up.
#include "Constants.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "logic/Country.h"
#include "progress/AchivementServices.h"
#include "progress/AchivementType.h"
#include "progress/Progress.h"
#include "ui/Map/WorldmapEntries.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace zarrow {
namespace {

// What a book's files must agree on.
struct ShippedBook {
    // Names the book in Progress::bookFile and its folder under maps, and becomes the suffix of
    // the test's name, where GoogleTest accepts only letters, digits and underscores.
    const char* key;
    // Counted without level 0. The progress file holds that one as well, so a book of 87 levels
    // has a total of 88 there.
    int32_t levels;
    // Each level's record for its book's screen after a win: a story scene, or a puzzle piece.
    bool puzzles;
    // The regions in file order; the last, Social, spans no level of the map's own.
    std::vector<std::string> regions;
    // Where level 0 falls: Pavina's Social region spans "0,0".
    const char* levelZeroRegion;
    // How many gates the book's map places; 0 means the map must have none.
    int32_t gates;
};

// Every TEST_P below runs once for each row, so a book added here gets all those checks.
const ShippedBook BOOKS[] = {
    {"Vellumar", 87, false, {"Pellanland", "Hollisar", "Peskettland", "Verrant", "OpalindCity", "Social"}, "", 4},
    {"Pavina", 120, true, {"Hollisar", "Social"}, "Social", 0},
};

// The build folder comes from the environment at each call; without the variable the path starts
// at the current directory.
fs::path contentDir() {
    const char* build = std::getenv("ZARROW_BUILD_DIR");
    return fs::path(build ? build : ".") / Constants::CONTENT / ("v" + Constants::VERSION);
}

// A logical content path ("content/v1.65/...") in the shipped folder.
fs::path shipped(const std::string& logical) {
    // Searching with rfind from position 0 matches only at the start, so a path that merely
    // contains the prefix further on is refused.
    const std::string prefix = "content/v" + Constants::VERSION + "/";
    EXPECT_EQ(logical.rfind(prefix, 0), 0u) << logical;
    return contentDir() / logical.substr(prefix.size());
}

// Binary mode keeps each byte as shipped, which the level files need. A file that can't be opened
// records a failure and yields an empty string, because ASSERT can't be used in a function that
// returns a value.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Country keeps its region table in static state, so the fixture fills it from the current book
// before each test and clears it afterwards.
class BookContentTest : public ::testing::TestWithParam<ShippedBook> {
protected:
    void SetUp() override {
        // The text has to be handed over first: the second call takes no argument and builds the
        // table from what was set here.
        Country::setCountriesXML(bookFile("countries.xml"), "countries.xml");
        Country::getCountriesFromXML();
    }
    // Without the reset, the next test would start with the regions of the book before it.
    void TearDown() override { Country::resetForTests(); }
    // GetParam is valid only while a parameterised test runs, so the plain TESTs further down
    // build their paths from a key instead.
    static std::string bookFile(const std::string& name) {
        return readFile(shipped(Progress::bookFile(GetParam().key, name)));
    }
};

// One walk over the levels compares three sources: the progress record, the decoded level file and
// the region table. The sets and flags gathered on the way are checked after the loop, since they
// concern the book as a whole.
TEST_P(BookContentTest, EveryLevelOfTheProgressFileIsShippedAndAgreesWithItsPregame) {
    const ShippedBook& book = GetParam();
    Progress progress;
    progress.read(bookFile("progress.xml"), "progress.xml");
    ASSERT_EQ(progress.getTotalNumberOfLevels(), book.levels + 1);
    // Level 0 reuses the file of level 1. The loop therefore starts at 1; from 0, the check for
    // shared files would fail at once.
    EXPECT_EQ(progress.getLevel(0)->file(), progress.getLevel(1)->file());

    // From the mode in the level file to the one in the progress record. Only elixir differs,
    // recorded as potions, while the pregame keeps the level file's word. A mode not listed makes
    // at() throw, which fails the test.
    const std::map<std::string, std::string> progressMode = {
        {"magic", "magic"}, {"pets", "pets"}, {"score", "score"}, {"elixir", "potions"}};
    std::set<std::string> files, prizes, modes, obstacles, loseConditions;
    bool pipes = false, chests = false;
    for (int32_t index = 1; index <= book.levels; ++index) {
        SCOPED_TRACE(std::string(book.key) + " level " + std::to_string(index));
        const std::optional<LevelVO> level = progress.getLevel(index);
        ASSERT_TRUE(level);
        // insert() reports false for a value already in the set, so the second of two levels with
        // the same file or prize is the one that fails.
        EXPECT_TRUE(files.insert(level->file()).second) << "shared file " << level->file();
        EXPECT_TRUE(prizes.insert(level->prizeAsset()).second);
        const std::string text = readFile(shipped(level->file()));
        // The span only views the bytes of text, so text is a named local declared before data and
        // outlives it.
        const BinaryLevelData data(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));

        EXPECT_EQ(level->mode(), progressMode.at(data.mode()));
        const PregameVO& pregame = level->pregame();
        EXPECT_EQ(pregame.mode(), data.mode());
        EXPECT_EQ(pregame.loseCondition(), data.loseCondition());
        // The pregame holds the limit as text and must spell it just as std::to_string does; a
        // leading zero would already fail.
        EXPECT_EQ(pregame.loseLimit(), std::to_string(data.loseLimit()));
        // The score to beat: the goal's star in score levels, the first star elsewhere.
        const size_t target = data.mode() == "score" ? size_t(std::stoi(data.modeGoal()) - 1) : 0;
        // A score level with the goal "2" gives target 1, hence the second star's score; a pets
        // level takes target 0, the first star.
        EXPECT_EQ(pregame.score(), std::to_string(data.mastery()[target]));
        // Only in score levels is the goal taken for a number; std::stoi would throw on text that
        // doesn't start with one.
        if (data.mode() == "score") {
            EXPECT_EQ(pregame.modeGoal(), std::stoi(data.modeGoal()));
        }
        EXPECT_EQ(pregame.booster1(), data.booster_1() != "None");
        EXPECT_EQ(pregame.booster2(), data.booster_2() != "None");
        EXPECT_EQ(pregame.booster3(), data.booster_3() != "None");
        // Strictly rising: two stars at the same score fail too.
        EXPECT_TRUE(data.mastery()[0] < data.mastery()[1] && data.mastery()[1] < data.mastery()[2]);
        // A won level leads to its book's screen, which needs the level's record.
        EXPECT_EQ(bool(level->story()), !book.puzzles);
        // With the line above, exactly one of the two records is present: the story in Vellumar,
        // the puzzle in Pavina.
        EXPECT_EQ(bool(level->puzzle()), book.puzzles);

        ASSERT_TRUE(level->country());
        const std::optional<Country> region = Country::getCountryByLevel(index);
        ASSERT_TRUE(region);
        // The progress file names the region in the level's record, the region table finds it by
        // the level's number; both must arrive at the same one.
        EXPECT_EQ(level->country()->id(), region->name());

        modes.insert(data.mode());
        loseConditions.insert(data.loseCondition());
        // A level without pipes may have no list or an empty one, so presence is tested before the
        // list is read.
        pipes |= data.pipes() && !data.pipes()->empty();
        chests |= data.treasureChests() && !data.treasureChests()->empty();
        // Visits every cell; getObstacle gives null where there is none. The set keeps each id
        // once, so its size is the number of different obstacles in the book.
        for (int32_t y = 0; y < data.rows(); ++y)
            for (int32_t x = 0; x < data.columns(); ++x)
                if (const BinaryTileData* obstacle = data.getObstacle(x, y)) obstacles.insert(std::to_string(obstacle->id()));
    }
    // Equality of sets works both ways: a mode that no level uses fails just like an unexpected
    // one.
    EXPECT_EQ(modes, (std::set<std::string>{"magic", "pets", "score", "elixir"}));
    EXPECT_EQ(loseConditions, (std::set<std::string>{"Moves", "Time"}));
    EXPECT_EQ(obstacles.size(), 11u) << "every obstacle code appears in the book";
    EXPECT_TRUE(pipes && chests);
}

TEST_P(BookContentTest, RegionsCoverTheBookOnceAndSocialComesLast) {
    const ShippedBook& book = GetParam();
    const std::vector<Country>& regions = Country::COUNTRIES();
    ASSERT_EQ(regions.size(), book.regions.size());
    // The first level not yet covered. Each region must start exactly here, so a gap and an
    // overlap both fail. In Pavina, Hollisar spans 1 to 120 and leaves 121, the value expected
    // after the loop.
    int32_t next = 1;
    for (size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].name(), book.regions[i]);
        if (i + 1 == regions.size()) break;
        ASSERT_EQ(regions[i].levels().size(), 2u);
        EXPECT_EQ(std::stoi(regions[i].levels()[0]), next) << regions[i].name();
        next = std::stoi(regions[i].levels()[1]) + 1;
    }
    EXPECT_EQ(next, book.levels + 1);
    EXPECT_EQ(Country::getCountryByLevel(1)->name(), book.regions.front());
    // The region before Social: index 4, OpalindCity, in Vellumar; index 0 in Pavina, where the
    // first region is also the last with levels.
    EXPECT_EQ(Country::getCountryByLevel(book.levels)->name(), book.regions[book.regions.size() - 2]);
    // Level 121 of Pavina lies outside Social's span of "0,0" and must still resolve to Social.
    EXPECT_EQ(Country::getCountryByLevel(book.levels + 1)->name(), "Social");
    const std::optional<Country> zero = Country::getCountryByLevel(0);
    EXPECT_EQ(zero ? zero->name() : "", book.levelZeroRegion);
}

// The catalogue resolving its groups through the loaded region table, as the map start does.
class RegionServices : public AchivementServices {
public:
    // Passes on the first and last level of the region's span, so a region found here must list
    // two numbers. An unknown name gives an empty result.
    std::optional<Region> getCountryByName(const std::string& name) override {
        const std::optional<Country> country = Country::getCountryByName(name);
        if (!country) return std::nullopt;
        return Region{name, std::stoi(country->levels()[0]), std::stoi(country->levels()[1])};
    }
};

TEST_P(BookContentTest, AchievementsBelongToRegionsAndEachCheckMatchesItsKind) {
    const ShippedBook& book = GetParam();
    // The services must be in place before the catalogue is parsed, as its groups are resolved
    // through them. Cleaning next drops entries an earlier book may have left in the static
    // catalogue.
    AchivementServices::install(std::make_unique<RegionServices>());
    AchivementType::cleanAchivements();
    const std::string text = bookFile("achievements.xml");
    AchivementType::setAchivementsXML(text, "achievements.xml");
    AchivementType::getAchivementsFromXML();

    ASSERT_EQ(AchivementType::getNumberCountries(), int32_t(book.regions.size()));
    std::set<std::string> ids;
    for (int32_t group = 0; group < AchivementType::getNumberCountries(); ++group) {
        const auto* entries = AchivementType::getAchievementsForCountry(AchivementType::getCountryName(group));
        ASSERT_TRUE(entries);
        for (const auto& entry : *entries) {
            EXPECT_TRUE(entry->country()) << entry->id();
            // The set spans all groups, since fromID looks an entry up by its id alone, without a
            // region.
            EXPECT_TRUE(ids.insert(entry->id()).second) << "repeated id " << entry->id();
            EXPECT_TRUE(entry->rewardType()) << entry->id();
        }
    }
    for (const std::string& id : AchivementType::COMMON_ACHIEVEMENTS()) EXPECT_TRUE(ids.count(id)) << id;
    // The minigame's and the lost level's achievements are the first book's regions' own.
    if (const auto hammers = AchivementType::fromID(AchivementType::GET_5_HAMMER_FROM_OMBRAST)) {
        EXPECT_FALSE(hammers->isUnique());
    }
    if (const auto fail = AchivementType::fromID(AchivementType::USE_ALL_BOOSTERS_AND_FAIL)) {
        EXPECT_TRUE(fail->isUnique());
    }
    // The two blocks above skip an entry that is absent, so this line settles where the hammer
    // entry belongs: in Vellumar and not in Pavina.
    EXPECT_EQ(bool(AchivementType::fromID(AchivementType::GET_5_HAMMER_FROM_OMBRAST)), !book.puzzles);

    // A check that completes a progressive entry, or raises a unique one, throws in play.
    const std::map<std::string, bool> uniqueCheck = {
        {"checkCountriesCompleted", true},          {"checkStarsLevelForCountryCompleted", false},
        {"checkDataForCountryCompleted", false},    {"checkDataUniqueForCountryCompleted", true},
        {"checkMovesLeftForCountryCompleted", true}, {"checkClearedForCountryCompleted", false},
        {"checkNoMovementsLeftForCountryCompleted", true}, {"checkLevelsCompleteInARow", true}};
    // The same text is parsed a second time to read each entry's checkFunction straight from the
    // XML.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    for (const pugi::xpath_node& node : document.select_nodes("//achivement")) {
        const std::string id = node.node().child("id").text().as_string();
        const std::string check = node.node().child("checkFunction").text().as_string();
        if (check.empty()) continue;
        // Stops at an unknown check with its name in the message, before at() below would throw.
        ASSERT_TRUE(uniqueCheck.count(check)) << id << ": unknown check " << check;
        EXPECT_EQ(AchivementType::fromID(id)->isUnique(), uniqueCheck.at(check)) << id;
    }
    AchivementType::cleanAchivements();
    AchivementServices::install(nullptr);
}

WorldmapEntries mapOf(const std::string& key) {
    const std::string text = readFile(contentDir() / "atlas" / "android_16_9" / "maps" / key / "Worldmap.sym");
    return WorldmapEntries::readBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                      "Worldmap.sym");
}

// The map places every level and the construction barrier after them, as many buttons as the game server's levels
// available, and the book's gates.
TEST_P(BookContentTest, TheMapHasAButtonForEveryLevelAndTheBarrierAndItsGates) {
    const ShippedBook& book = GetParam();
    const WorldmapEntries entries = mapOf(book.key);
    std::set<int32_t> numbers;
    for (const auto& level : entries.levels()) EXPECT_TRUE(numbers.insert(level.number).second) << level.number;
    // Distinct numbers, N + 1 of them, with 1 the smallest and N + 1 the largest, leave no room
    // for a gap. In Vellumar they are 1 to 88, and 88 is the barrier.
    ASSERT_EQ(numbers.size(), size_t(book.levels + 1));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), book.levels + 1);
    EXPECT_EQ(entries.gates().size(), size_t(book.gates));
}

INSTANTIATE_TEST_SUITE_P(ShippedBooks, BookContentTest, ::testing::ValuesIn(BOOKS),
                         [](const auto& info) { return std::string(info.param.key); });

// load_string parses its own copy of the text, so the temporary string may end with the statement.
pugi::xml_document bookDocument(const std::string& key, const std::string& name) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(readFile(shipped(Progress::bookFile(key, name))).c_str())) << key << " " << name;
    return document;
}

TEST(StoryBookContentTest, BookFileHoldsThirteenScenesOnFourPages) {
    const pugi::xml_document document = bookDocument("Vellumar", "book.xml");
    const pugi::xml_node book = document.child("book");
    const std::vector<std::vector<int32_t>> pages = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12, 13}};
    // The unlock level of scene n stands at n - 1: scene 4 has 23, and scene 13 has 87, the book's
    // last level.
    const std::vector<int32_t> unlocks = {4, 10, 16, 23, 31, 38, 47, 52, 58, 65, 78, 81, 87};
    size_t page = 0;
    for (const pugi::xml_node& indexPage : book.child("index").children("page")) {
        ASSERT_LT(page, pages.size());
        std::vector<int32_t> slots;
        for (const pugi::xml_node& scene : indexPage.children("scene")) {
            const int32_t number = scene.attribute("index").as_int();
            slots.push_back(number);
            EXPECT_EQ(scene.child("unlock").text().as_int(), unlocks[size_t(number - 1)]);
            EXPECT_EQ(std::string(scene.child("name").text().as_string()), "book.slot.id." + std::to_string(number));
        }
        EXPECT_EQ(slots, pages[page++]);
    }
    // Catches an index with too few pages, or none, for which the loop would have checked too
    // little.
    EXPECT_EQ(page, pages.size());

    int32_t scenes = 0;
    for (const pugi::xml_node& scene : book.child("scenes").children("scene")) {
        ++scenes;
        // The files the scene declares; its pages may use no others.
        std::set<std::string> assets;
        for (const pugi::xml_node& asset : scene.child("assets").children("asset"))
            assets.insert(asset.attribute("file").as_string());
        int32_t scenePages = 0;
        for (const pugi::xml_node& scenePage : scene.children("page")) {
            ++scenePages;
            EXPECT_TRUE(scenePage.child("caption"));
            for (const pugi::xml_node& asset : scenePage.children("asset"))
                EXPECT_TRUE(assets.count(asset.attribute("file").as_string())) << "scene " << scenes;
        }
        // A scene without pages would pass the checks above without running them.
        EXPECT_GT(scenePages, 0);
    }
    EXPECT_EQ(scenes, 13);
}

// Each level of the puzzle book adds the next piece to the picture of its slot in the index: the twelve levels of a
// slot's range carry that slot's picture with 0 to 11 pieces held, and the slots past the book's levels stay locked.
TEST(PuzzleBookContentTest, EachSlotsTwelveLevelsBuildItsPictureOnePieceAfterAnother) {
    constexpr int32_t LEVELS = 120;
    const pugi::xml_document document = bookDocument("Pavina", "book.xml");
    std::map<int32_t, int32_t> slotOfLevel;
    int32_t slots = 0;
    for (const pugi::xml_node& page : document.child("book").child("index").children("page")) {
        for (const pugi::xml_node& scene : page.children("scene")) {
            const int32_t number = scene.attribute("index").as_int();
            ++slots;
            const int32_t first = scene.child("level").text().as_int(), last = scene.child("end").text().as_int();
            EXPECT_EQ(first, 12 * (number - 1) + 1);
            EXPECT_EQ(last, 12 * number);
            EXPECT_EQ(scene.child("unlock").text().as_int(), first);
            // Slot 10 ends at level 120 and slot 11 starts at 121, so just slots 11 and 12 lie
            // past the book.
            EXPECT_EQ(first > LEVELS, number > 10) << "slot " << number;
            for (int32_t level = first; level <= last; ++level) slotOfLevel[level] = number;
        }
    }
    EXPECT_EQ(slots, 12);

    Progress progress;
    progress.read(readFile(shipped(Progress::bookFile("Pavina", "progress.xml"))), "progress.xml");
    for (int32_t index = 1; index <= LEVELS; ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        const std::shared_ptr<PuzzleVO> puzzle = progress.getLevel(index)->puzzle();
        ASSERT_TRUE(puzzle);
        char id[16];
        // Level 25 falls in slot 3 and so expects "Puzzle03".
        std::snprintf(id, sizeof id, "Puzzle%02d", slotOfLevel.at(index));
        EXPECT_EQ(puzzle->id(), id);
        EXPECT_EQ(puzzle->rows(), 3);
        EXPECT_EQ(puzzle->cols(), 4);
        // Level 1 holds 0 pieces, level 12 holds 11, and level 13 starts the next picture at 0.
        // Three rows of four make the twelve pieces.
        EXPECT_EQ(puzzle->enabled(), (index - 1) % 12);
        const std::string picture = puzzle->picture();
        EXPECT_NE(picture.find(std::string(id) + ".png"), std::string::npos) << picture;
        EXPECT_TRUE(fs::is_regular_file(shipped(picture))) << picture;
    }
}

// Buttons of 96 px on one drawing, a hundred and more of them: none may hide another, also where a road turns.
TEST(BookMapContentTest, EachMapKeepsItsButtonsApart) {
    constexpr double BUTTON = 96;
    for (const char* book : {"Vellumar", "Pavina"}) {
        SCOPED_TRACE(book);
        const WorldmapEntries entries = mapOf(book);
        // With no buttons the loops would compare nothing and pass.
        ASSERT_FALSE(entries.levels().empty());
        for (size_t i = 0; i < entries.levels().size(); ++i)
            for (size_t j = i + 1; j < entries.levels().size(); ++j) {
                const auto& a = entries.levels()[i];
                const auto& b = entries.levels()[j];
                // Measured in a straight line: offsets of 60 and 80 are 100 apart and pass, 60 and
                // 70 are about 92 and fail. Exactly 96 passes.
                EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), BUTTON) << "buttons " << a.number << " and " << b.number;
            }
    }
}

} // namespace
} // namespace zarrow
