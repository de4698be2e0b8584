/*
 * Checks which counters a level packages and how achievements are shown and completed, using a
 * fake player's book with one region. Two fakes stand in as installed services and reach the book
 * through a reference to the fixture's pointer, so they can be installed while that pointer is
 * still empty. The fixture installs them, loads a one-entry catalogue, then makes the book, and
 * the destructor uninstalls them before it drops the book.
 */
#include "gameplay/support/LevelFixture.h"

#include "gameplay/core/Model/LevelAchivementsHost.h"
#include "logic/AchivementsVO.h"
#include "progress/AchivementServices.h"
#include "progress/AchivementType.h"
#include "progress/AchivementVO.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarrow::testing {
namespace {

const std::string& USE_ALL = AchivementType::USE_ALL_BOOSTERS_AND_FAIL;

// The book: one region of levels 11 to 20 holding the use-all-boosters achievement, and the player's records.
// Made once the catalogue is loaded: a record finds its catalogue entry when it is made.
struct Book {
    // The region key is the same name that the catalogue XML, the services and the host use, so a
    // change to one has to be made in all of them.
    AchivementsVO player{{{"opalindcity", {AchivementVO(USE_ALL, 0, false)}}}, {}, {}};
    std::vector<std::string> notified;
};

class BookServices : public AchivementServices {
public:
    explicit BookServices(std::unique_ptr<Book>& book) : m_book(book) {}
    std::optional<Region> getCountryByName(const std::string& name) override {
        // One region is known. Another name, such as the "meadow" that BookHost gives, has no
        // region here.
        if (name == "opalindcity") return Region{"opalindcity", 11, 20};
        return std::nullopt;
    }
    PlayerAchivements* player() override { return &m_book->player.player(); }
    void displayNotification(bool inGame, const std::string& id) override {
        // The suffix lets a test tell from the text alone whether the notification was meant for
        // the running level.
        m_book->notified.push_back(id + (inGame ? " in game" : ""));
    }

private:
    // Refers to the fixture's pointer, not to the book. It is null at construction, so player()
    // and displayNotification() may be called only once the book is made.
    std::unique_ptr<Book>& m_book;
};

class BookHost : public LevelAchivementsHost {
public:
    explicit BookHost(std::unique_ptr<Book>& book) : m_book(book) {}
    AchivementsVO* playerAchivements() override { return &m_book->player; }
    std::optional<std::string> countryNameByLevel(int32_t level) override {
        // Both ends belong to the region: 11 and 20 give "opalindcity", 5 and 21 give "meadow".
        return std::string(level >= 11 && level <= 20 ? "opalindcity" : "meadow");
    }

private:
    std::unique_ptr<Book>& m_book;
};

class AchievementsTest : public LevelFixture, public ::testing::Test {
protected:
    AchievementsTest() {
        AchivementServices::install(std::make_unique<BookServices>(m_book));
        LevelAchivementsHost::install(std::make_unique<BookHost>(m_book));
        // Empties the shared catalogue first, so that entries loaded by an earlier test do not mix
        // with this one.
        AchivementType::cleanAchivements();
        AchivementType::setAchivementsXML("<achivements><country id=\"0\" name=\"opalindcity\"><achivement><id>" +
                                              USE_ALL + "</id><unique>true</unique></achivement></country>"
                                              "</achivements>",
                                          "achievements.xml");
        AchivementType::getAchivementsFromXML();
        m_book = std::make_unique<Book>();
    }
    ~AchievementsTest() override {
        AchivementType::cleanAchivements();
        // The installed services outlive the fixture, so they are removed here; otherwise they
        // would keep a reference to a destroyed member.
        AchivementServices::install(nullptr);
        LevelAchivementsHost::install(nullptr);
        m_book.reset();
    }
    AchivementsManager& counters() { return *model().achivementsManager(); }
    bool useAllDone() {
        // A record that is not found also answers false, so it is the EXPECT_TRUE at the end of
        // the last test that shows it can be found.
        AchivementVO* record = book().player.getAchievement(USE_ALL);
        return record && record->done();
    }
    Book& book() { return *m_book; }

    std::unique_ptr<Book> m_book;
};

TEST_F(AchievementsTest, AFreshLevelPackagesOnlyItsLimit) {
    // Filled before the load so that the empty list checked below shows that starting a level
    // clears it.
    book().player.newachivements() = {"old"};
    load("rows 1\ncolumns 2\nmastery 1 2 3\ncolors red\nloseCondition Time\nloseLimit 45\nmaxScore 4\n"
         "mode magic\nwaypoint 0 0 0\ntiles\ng g\n");
    // The package has 16 slots. With nothing played, all stay 0 except the one that carries the
    // limit.
    std::vector<double> expected(16, 0);
    expected[6] = 45; // movesTotal: the lose condition's limit
    EXPECT_EQ(counters().getPackage(), expected);
    EXPECT_TRUE(book().player.newachivements().empty());
    // Pins both the key's exact spelling and its position, 12.
    EXPECT_EQ(AchivementsManager::LEVEL_DATA()[12], "freeMagicalObjectWidthVellumarGems");
}

TEST_F(AchievementsTest, TheLastSpecialPieceIsCreditedAfterThePackage) {
    build("#r #y\n");
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {AchivementsManager::SPECIAL_GEM_BOMB, AchivementsManager::LEVEL_DATA_FREEMAGICALOBJECTWITHBOMB},
        {AchivementsManager::SPECIAL_GEM_DRAGON, AchivementsManager::LEVEL_DATA_FREEMAGICALOBJECTWITHDRAGONGEM},
        {AchivementsManager::SPECIAL_GEM_VELLUMAR, AchivementsManager::LEVEL_DATA_FREEMAGICALOBJECTWITHVELLUMARGEMS},
    };
    const auto& keys = AchivementsManager::LEVEL_DATA();
    for (const auto& [gem, key] : cases) {
        counters().setExecutedSpecialGem(gem);
        // The package is taken before the credit, so its slot for this piece still holds 0 while
        // the counter read afterwards is 1.
        const std::vector<double> sent = counters().getPackage();
        counters().checkSpecialGemAsFinalMovement();
        EXPECT_EQ(counters().getData(key), 1) << key;
        // The slot is found by the key's position in LEVEL_DATA. The key has to be in that list,
        // or the search would give the list's length instead of a slot.
        EXPECT_EQ(sent[static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin())], 0) << key;
    }
    // Already includes the three credits from the loop, so comparing whole packages shows that
    // SPECIAL_NONE adds to no counter.
    const std::vector<double> before = counters().getPackage();
    counters().setExecutedSpecialGem(AchivementsManager::SPECIAL_NONE);
    counters().checkSpecialGemAsFinalMovement();
    EXPECT_EQ(counters().getPackage(), before);
}

TEST_F(AchievementsTest, ARegularSwapForgetsTheSpecialPiece) {
    build("#r #y #r\n#y #r #y\n");
    counters().setExecutedSpecialGem(AchivementsManager::SPECIAL_GEM_VELLUMAR);
    // Exchanging these neighbours leaves no line of three on the 3 by 2 board, so the special
    // piece is forgotten without any match.
    model().executeRegularSwap(0, 0, 1, 0);
    EXPECT_EQ(counters().executedSpecialGem(), AchivementsManager::SPECIAL_NONE);
}

TEST_F(AchievementsTest, ARecheckShowsOneNewAchievementAtATime) {
    build("#r #y\n");
    book().player.newachivements() = {"first", "second"};
    // With false nothing is shown and both names stay queued; the call with true then takes only
    // the first and leaves "second" for a later check.
    counters().onCheckedAllAchivements(false);
    EXPECT_TRUE(book().notified.empty());
    counters().onCheckedAllAchivements(true);
    EXPECT_EQ(book().notified, (std::vector<std::string>{"first in game"}));
    EXPECT_EQ(book().player.newachivements(), (std::vector<std::string>{"second"}));
}

TEST_F(AchievementsTest, LosingWithNoBoostersLeftInTheRegionCompletesItsAchievement) {
    build("#r #y\n");
    controller.stock["timePowerup"] = 3; // extra time does not count
    // The same stock completes the achievement for level 12 at the end of the test, so here it is
    // the level alone that prevents it.
    counters().checkLoseLevelAndUseAllBoosters(5); // outside the region
    EXPECT_FALSE(useAllDone());
    // A single hammer left is enough to keep the achievement open.
    controller.stock["hammer"] = 1;
    counters().checkLoseLevelAndUseAllBoosters(12);
    EXPECT_FALSE(useAllDone());
    // The entry stays in the map with the value 0, which counts as having none left.
    controller.stock["hammer"] = 0;
    counters().checkLoseLevelAndUseAllBoosters(12);
    EXPECT_TRUE(useAllDone());
    EXPECT_EQ(book().notified, (std::vector<std::string>{USE_ALL + " in game"}));
}

} // namespace
} // namespace zarrow::testing
