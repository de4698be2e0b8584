// The first book as shipped in the built content folder, read through the game's own readers: every level that
// progress.xml names is there, decodes and agrees with its pregame record; the regions cover the book once; the
// achievement groups and the book file's slots are the ones the screens look up.
#include "Constants.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "logic/Country.h"
#include "progress/AchivementServices.h"
#include "progress/AchivementType.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace zarrow {
namespace {

const std::string BOOK = "Vellumar";
// The last playable level. The progress file holds one entry more, because its index 0 is an entry
// of its own.
constexpr int32_t LEVELS = 87;

// Without ZARROW_BUILD_DIR the content folder is looked for under the working directory.
fs::path contentDir() {
    const char* build = std::getenv("ZARROW_BUILD_DIR");
    return fs::path(build ? build : ".") / Constants::CONTENT / ("v" + Constants::VERSION);
}

// A logical content path ("content/v1.65/...") in the shipped folder.
fs::path shipped(const std::string& logical) {
    // Only the prefix is replaced: "content/v1.65/progress/x.xml" becomes "progress/x.xml" under
    // contentDir(). A path with another prefix records a failure but is still cut at the same
    // length.
    const std::string prefix = "content/v" + Constants::VERSION + "/";
    EXPECT_EQ(logical.rfind(prefix, 0), 0u) << logical;
    return contentDir() / logical.substr(prefix.size());
}

// A file that cannot be opened records a failure and gives an empty string, so the caller carries
// on and its own checks fail too.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string bookFile(const std::string& name) {
    return readFile(shipped(Progress::bookFile(BOOK, name)));
}

// The text has to be handed over before the regions are read from it; the name passed with it is
// just the file's label.
void loadCountries() {
    Country::setCountriesXML(bookFile("countries.xml"), "countries.xml");
    Country::getCountriesFromXML();
}

// The region table is static state shared by the whole process, so it is loaded anew for each test
// and reset afterwards. Progress and the achievement groups are both checked against it.
class VellumarBookTest : public ::testing::Test {
protected:
    void SetUp() override { loadCountries(); }
    void TearDown() override { Country::resetForTests(); }
};

TEST_F(VellumarBookTest, EveryLevelOfTheProgressFileIsShippedAndAgreesWithItsPregame) {
    Progress progress;
    progress.read(bookFile("progress.xml"), "progress.xml");
    // 88 entries for 87 levels: entry 0 repeats the file of level 1. The loop below therefore
    // starts at 1, as entry 0 would fail the check for shared files.
    ASSERT_EQ(progress.getTotalNumberOfLevels(), LEVELS + 1);
    EXPECT_EQ(progress.getLevel(0)->file(), progress.getLevel(1)->file());

    // From the mode name in the level data to the one in the progress file; just "elixir" is
    // spelled differently there. A mode outside this table makes at() throw, which fails the test.
    const std::map<std::string, std::string> progressMode = {
        {"magic", "magic"}, {"pets", "pets"}, {"score", "score"}, {"elixir", "potions"}};
    std::set<std::string> files, prizes, modes, obstacles, loseConditions;
    for (int32_t index = 1; index <= LEVELS; ++index) {
        SCOPED_TRACE("level " + std::to_string(index));
        const std::optional<LevelVO> level = progress.getLevel(index);
        ASSERT_TRUE(level);
        // insert() reports false for a value already in the set, so a file or prize used by two
        // levels is caught at the second one.
        EXPECT_TRUE(files.insert(level->file()).second) << "shared file " << level->file();
        EXPECT_TRUE(prizes.insert(level->prizeAsset()).second);
        const std::string text = readFile(shipped(level->file()));
        // The span points into `text`, which has to stay alive and unchanged while `data` is being
        // built; both last for one turn of the loop.
        const BinaryLevelData data(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));

        EXPECT_EQ(level->mode(), progressMode.at(data.mode()));
        const PregameVO& pregame = level->pregame();
        EXPECT_EQ(pregame.mode(), data.mode());
        EXPECT_EQ(pregame.loseCondition(), data.loseCondition());
        EXPECT_EQ(pregame.loseLimit(), std::to_string(data.loseLimit()));
        // The score to beat: the goal's star in score levels, the first star elsewhere.
        const size_t target = data.mode() == "score" ? size_t(std::stoi(data.modeGoal()) - 1) : 0;
        // Stars count from 1 and mastery from 0: a score level with goal "2" is compared with
        // mastery()[1], while a pets level takes mastery()[0] whatever its goal.
        EXPECT_EQ(pregame.score(), std::to_string(data.mastery()[target]));
        if (data.mode() == "score") {
            EXPECT_EQ(pregame.modeGoal(), std::stoi(data.modeGoal()));
        }
        EXPECT_EQ(pregame.booster1(), data.booster_1() != "None");
        EXPECT_EQ(pregame.booster2(), data.booster_2() != "None");
        EXPECT_EQ(pregame.booster3(), data.booster_3() != "None");
        // The three star scores must rise strictly; two equal ones fail.
        EXPECT_TRUE(data.mastery()[0] < data.mastery()[1] && data.mastery()[1] < data.mastery()[2]);
        EXPECT_TRUE(level->story());

        ASSERT_TRUE(level->country());
        // The region is found in two ways, by the progress entry and by the level number in the
        // region table, and both must give the same one.
        const std::optional<Country> region = Country::getCountryByLevel(index);
        ASSERT_TRUE(region);
        EXPECT_EQ(level->country()->id(), region->name());

        modes.insert(data.mode());
        loseConditions.insert(data.loseCondition());
        // Cells without an obstacle give a null pointer and are skipped. The set keeps each id
        // once, however many cells or levels use it.
        for (int32_t y = 0; y < data.rows(); ++y)
            for (int32_t x = 0; x < data.columns(); ++x)
                if (const BinaryTileData* obstacle = data.getObstacle(x, y)) obstacles.insert(std::to_string(obstacle->id()));
    }
    // Comparing whole sets works both ways: a mode that no level uses fails just as an unexpected
    // one does.
    EXPECT_EQ(modes, (std::set<std::string>{"magic", "pets", "score", "elixir"}));
    EXPECT_EQ(loseConditions, (std::set<std::string>{"Moves", "Time"}));
    EXPECT_EQ(obstacles.size(), 11u) << "every obstacle code appears in the book";
}

TEST_F(VellumarBookTest, RegionsCoverTheBookOnceAndSocialComesLast) {
    const std::vector<Country>& regions = Country::COUNTRIES();
    ASSERT_EQ(regions.size(), 6u);
    EXPECT_EQ(regions.back().name(), "Social");
    int32_t next = 1;
    // The bound i + 1 < size leaves out the last region, Social. Each other region holds a first
    // and a last level, and has to start right after the one before: if one ends at 20, the next
    // must start at 21, so gaps and overlaps both fail.
    for (size_t i = 0; i + 1 < regions.size(); ++i) {
        ASSERT_EQ(regions[i].levels().size(), 2u);
        EXPECT_EQ(std::stoi(regions[i].levels()[0]), next) << regions[i].name();
        next = std::stoi(regions[i].levels()[1]) + 1;
    }
    // The regions before Social end exactly at level 87, leaving `next` at 88.
    EXPECT_EQ(next, LEVELS + 1);
    EXPECT_EQ(Country::getCountryByLevel(1)->name(), "Pellanland");
    EXPECT_EQ(Country::getCountryByLevel(LEVELS)->name(), "OpalindCity");
    EXPECT_EQ(Country::getCountryByLevel(LEVELS + 1)->name(), "Social");
    // Levels count from 1, so 0 belongs to no region, whereas 88, one past the book, still falls
    // to Social.
    EXPECT_FALSE(Country::getCountryByLevel(0));
}

// The catalogue resolving its groups through the loaded region table, as the map start does.
class RegionServices : public AchivementServices {
public:
    // An unknown name gives no region. A known one must have two level strings, the first and last
    // level, which are turned into numbers here.
    std::optional<Region> getCountryByName(const std::string& name) override {
        const std::optional<Country> country = Country::getCountryByName(name);
        if (!country) return std::nullopt;
        return Region{name, std::stoi(country->levels()[0]), std::stoi(country->levels()[1])};
    }
};

TEST_F(VellumarBookTest, AchievementsBelongToRegionsAndEachCheckMatchesItsKind) {
    // The services go in before the XML is read, because the groups are resolved through them. The
    // catalogue is static, so it is emptied first.
    AchivementServices::install(std::make_unique<RegionServices>());
    AchivementType::cleanAchivements();
    const std::string text = bookFile("achievements.xml");
    AchivementType::setAchivementsXML(text, "achievements.xml");
    AchivementType::getAchivementsFromXML();

    ASSERT_EQ(AchivementType::getNumberCountries(), 6);
    std::set<std::string> ids;
    for (int32_t group = 0; group < AchivementType::getNumberCountries(); ++group) {
        const auto* entries = AchivementType::getAchievementsForCountry(AchivementType::getCountryName(group));
        ASSERT_TRUE(entries);
        for (const auto& entry : *entries) {
            EXPECT_TRUE(entry->country()) << entry->id();
            // The set outlives the loop over the groups, so an id repeated in a different group is
            // caught as well.
            EXPECT_TRUE(ids.insert(entry->id()).second) << "repeated id " << entry->id();
            EXPECT_TRUE(entry->rewardType()) << entry->id();
        }
    }
    for (const std::string& id : AchivementType::COMMON_ACHIEVEMENTS()) EXPECT_TRUE(ids.count(id)) << id;
    ASSERT_TRUE(AchivementType::fromID(AchivementType::GET_5_HAMMER_FROM_OMBRAST));
    EXPECT_FALSE(AchivementType::fromID(AchivementType::GET_5_HAMMER_FROM_OMBRAST)->isUnique());
    ASSERT_TRUE(AchivementType::fromID(AchivementType::USE_ALL_BOOSTERS_AND_FAIL));
    EXPECT_TRUE(AchivementType::fromID(AchivementType::USE_ALL_BOOSTERS_AND_FAIL)->isUnique());

    // A check that completes a progressive entry, or raises a unique one, throws in play.
    const std::map<std::string, bool> uniqueCheck = {
        {"checkCountriesCompleted", true},          {"checkStarsLevelForCountryCompleted", false},
        {"checkDataForCountryCompleted", false},    {"checkDataUniqueForCountryCompleted", true},
        {"checkMovesLeftForCountryCompleted", true}, {"checkClearedForCountryCompleted", false},
        {"checkNoMovementsLeftForCountryCompleted", true}, {"checkLevelsCompleteInARow", true}};
    // The same text is parsed a second time, directly, to set the check named in the XML against
    // the kind that the catalogue gives the entry.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    for (const pugi::xpath_node& node : document.select_nodes("//achivement")) {
        const std::string id = node.node().child("id").text().as_string();
        const std::string check = node.node().child("checkFunction").text().as_string();
        // A missing checkFunction element also reads as an empty string, so entries without a
        // check are passed over.
        if (check.empty()) continue;
        ASSERT_TRUE(uniqueCheck.count(check)) << id << ": unknown check " << check;
        EXPECT_EQ(AchivementType::fromID(id)->isUnique(), uniqueCheck.at(check)) << id;
    }
    // The fixture's TearDown resets the regions alone, so the catalogue and the installed services
    // are put back here.
    AchivementType::cleanAchivements();
    AchivementServices::install(nullptr);
}

TEST_F(VellumarBookTest, BookFileHoldsThirteenScenesOnFourPages) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(bookFile("book.xml").c_str()));
    const pugi::xml_node book = document.child("book");
    // Scene numbers by page, in order. `unlocks` is indexed by scene number minus 1: scene 13
    // reads unlocks[12], which is level 87.
    const std::vector<std::vector<int32_t>> pages = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12, 13}};
    const std::vector<int32_t> unlocks = {4, 10, 16, 23, 31, 38, 47, 52, 58, 65, 78, 81, 87};
    size_t page = 0;
    for (const pugi::xml_node& indexPage : book.child("index").children("page")) {
        // Stops at a surplus page before pages[page++] would read past the end.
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
    // Catches a book file with too few pages, which the loop alone would let through.
    EXPECT_EQ(page, pages.size());

    int32_t scenes = 0;
    for (const pugi::xml_node& scene : book.child("scenes").children("scene")) {
        ++scenes;
        // The pictures listed by the scene. Its pages may name no others, since the viewer leaves
        // an unlisted picture out of the page.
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
        EXPECT_GT(scenePages, 0);
    }
    EXPECT_EQ(scenes, 13);
}

} // namespace
} // namespace zarrow
