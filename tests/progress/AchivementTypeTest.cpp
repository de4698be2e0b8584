/*
 * Takes the achievement catalogue along its whole path: XML text becomes entries grouped by
 * country, checks compare them with a player's levels, and completions go out as reports, unlocks
 * and notifications. The catalogue and the installed services are static, so the fixture installs
 * fresh services before each test and clears everything afterwards. A FakePlayer copies its
 * records from the catalogue, which means load() has to run before one is built. RecordingServices
 * logs what it is sent, and the tests compare those logs with what they expect.
 */
#include "progress/AchivementType.h"
#include "progress/AchivementVO.h"
#include "progress/PlayerAchivements.h"
#include "progress/ProgressContent.h"

#include "gameplay/core/util/BoosterType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace zarrow {
namespace {

using ::testing::ElementsAre;

struct Report {
    std::string id;
    int32_t value;
    bool unlocked;
    bool operator==(const Report&) const = default;
};

// The game around the catalogue: two regions, a running level, and a log of what was reported where.
class RecordingServices : public AchivementServices {
public:
    std::string book() override { return "Vellumar"; }
    // The regions meet without overlapping, levels 1 to 10 and 11 to 20. The catalogue's third
    // group, social, matches neither name and gets nullopt, which is how an entry without a
    // country arises.
    std::optional<Region> getCountryByName(const std::string& name) override {
        if (name == "meadow") return Region{"meadow", 1, 10};
        if (name == "harbour") return Region{"harbour", 11, 20};
        return std::nullopt;
    }
    PlayerAchivements* player() override { return playerData; }
    int32_t runningLevelIndex() override { return runningIndex; }
    const RunningLevelCounters* runningLevelCounters() override { return running; }
    void updatePlayerAchivements(const std::string& book, const std::string& id, int32_t value, bool unlocked,
                                 std::function<void()> callback) override {
        reports.push_back({id, value, unlocked});
        if (callback) callback();
    }
    // As the Android build's game services answer: the entry's ggsIdProd id.
    std::string getAchievementId(const AchivementType& entry) override { return entry.googleID(); }
    void queueAchievementUnlock(const std::string& serviceId) override { unlocks.push_back(serviceId); }
    void onAchievement(const AchivementType& entry) override { tracked.push_back(entry.id()); }
    void displayNotification(bool inGame, const std::string& id) override { notified.push_back(id); }
    void updateNumberNewAchivements() override { ++mapRefreshes; }

    PlayerAchivements* playerData = nullptr;
    int32_t runningIndex = 0;
    const RunningLevelCounters* running = nullptr;
    std::vector<Report> reports;
    std::vector<std::string> unlocks;
    std::vector<std::string> tracked;
    std::vector<std::string> notified;
    int mapRefreshes = 0;
};

// The counters of a level being played. The default of -1 for completed lies outside both regions,
// so a case that means a level just won has to set it.
struct Counters : RunningLevelCounters {
    std::map<std::string, int32_t> data;
    int32_t completed = -1;
    int32_t stars = 0;
    int32_t getData(const std::string& key) const override { return data.count(key) ? data.at(key) : 0; }
    int32_t levelCompleted() const override { return completed; }
    int32_t starsObtained() const override { return stars; }
};

// The player's records of every catalogue entry, marked as the account's record marks them.
class FakePlayer : public PlayerAchivements {
public:
    // Each entry of each group gives one record with progress 0 and not done. For CATALOGUE that
    // makes six records, two of them with the id shared, because that id stands in two groups. The
    // names come from the catalogue itself, so the list pointer is not null here.
    FakePlayer() {
        for (int32_t g = 0; g < AchivementType::getNumberCountries(); ++g) {
            for (const auto& entry : *AchivementType::getAchievementsForCountry(AchivementType::getCountryName(g))) {
                records.emplace_back(entry->id(), 0, false);
            }
        }
    }
    const std::vector<LevelSummary>& levels() const override { return summaries; }
    int32_t currentLevel() const override { return current; }
    std::vector<std::string> levelsWonInARow() const override { return streak; }
    bool isInsideGame() const override { return inGame; }
    bool setComplete(const std::string& id) override {
        return mark([&](AchivementVO& r) { return r.setComplete(id); });
    }
    bool setProgress(const std::string& id, int32_t progress) override {
        return mark([&](AchivementVO& r) { return r.setProgress(id, progress); });
    }
    // Gives the first record with the id, or null. The pointer leads into the vector, so it is
    // good only while records is neither resized nor replaced.
    AchivementVO* getAchievement(const std::string& id) override {
        for (auto& r : records) {
            if (r.type() && r.type()->id() == id) return &r;
        }
        return nullptr;
    }

    std::vector<AchivementVO> records;
    std::vector<LevelSummary> summaries;
    int32_t current = 1;
    std::vector<std::string> streak;
    bool inGame = false;

private:
    // Answers whether the change finished an achievement, not whether anything changed. With a
    // goal of 3, progress 2 alters the record but done() is still false, so the result is false;
    // progress 3 gives true. A record that was done already refuses the change, so changed stays
    // null and the result is false again. With several changed records the last one decides.
    template <typename Operation>
    bool mark(Operation operation) {
        AchivementVO* changed = nullptr;
        for (auto& r : records) {
            if (operation(r)) changed = &r;
        }
        return changed && changed->done();
    }
};

// The tests rely on the peculiarities of these entries: shared stands in two groups with different
// kinds, False differs from false only by its capital, bad_kind lacks the unique element that
// meadow_1 has for the same check, and social has no region. Adding or moving an entry changes the
// expected counts too.
const char* CATALOGUE = R"(<achivements>
  <country id="0" name="meadow">
    <achivement enable="true">
      <id>meadow_1</id><unique>true</unique><goal>0</goal>
      <title>a.title</title><description>a.description</description>
      <imageSmall>img/[VERSION]/s.png</imageSmall><imageBig>img/b.png</imageBig>
      <boosterType>4</boosterType><boosterNumber>2</boosterNumber>
      <checkFunction>checkCountriesCompleted</checkFunction><ggsIdProd>CgkI_meadow_1</ggsIdProd>
    </achivement>
    <achivement enable="False"><id>shared</id><goal>3</goal></achivement>
    <achivement enable="false"><id>off</id><unique>true</unique>
      <checkFunction>checkNoMovementsLeftForCountryCompleted</checkFunction></achivement>
    <achivement><id>bad_kind</id><checkFunction>checkCountriesCompleted</checkFunction></achivement>
  </country>
  <country id="1" name="harbour">
    <achivement><id>shared</id><unique>true</unique><boosterType>9</boosterType></achivement>
  </country>
  <country id="2" name="social">
    <achivement><id>social_achievement0</id><goal>3</goal><ggsIdProd>CgkI_social</ggsIdProd></achivement>
  </country>
</achivements>)";

class Achivements : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = std::make_unique<RecordingServices>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // installed side owns the object, and m_services may be used until TearDown replaces it.
        m_services = services.get();
        AchivementServices::install(std::move(services));
    }
    void TearDown() override {
        AchivementType::cleanAchivements();
        AchivementServices::install(nullptr);
        ProgressContent::install(nullptr);
    }
    // Cleaning comes first because building is skipped while a catalogue exists. Without it the
    // case loop, which loads one catalogue per pass, would go on testing the first one.
    void load(const std::string& text) {
        AchivementType::cleanAchivements();
        AchivementType::setAchivementsXML(text, "achievements.xml");
        AchivementType::getAchivementsFromXML();
    }

    RecordingServices* m_services = nullptr;
};

TEST_F(Achivements, ReadsTheCatalogueByGroupWithItsDefaults) {
    load(CATALOGUE);
    ASSERT_EQ(AchivementType::getNumberCountries(), 3);
    EXPECT_EQ(AchivementType::getCountryName(1), "harbour");
    EXPECT_EQ(AchivementType::getAchievementsForCountry("meadow")->size(), 4u);
    EXPECT_EQ(AchivementType::getAchievementsForCountry("desert"), nullptr);

    const auto first = AchivementType::fromID("meadow_1");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(first->isUnique());
    EXPECT_EQ(first->country()->lastLevel, 10);
    EXPECT_EQ(first->imageSmallURL(), "img/[VERSION]/s.png");
    EXPECT_EQ(first->rewardType(), &BoosterType::MOVES_POWERUP);
    EXPECT_EQ(first->rewardUnits(), 2);
    EXPECT_EQ(first->googleID(), "CgkI_meadow_1");
    EXPECT_THAT(first->checkArgvs(), ElementsAre("")) << "no parameters give one empty argument";

    const auto shared = AchivementType::fromID("shared");
    EXPECT_EQ(shared->country()->name, "meadow") << "the first group's entry wins";
    EXPECT_TRUE(shared->enabled()) << "only the exact text false disables";
    EXPECT_FALSE(shared->isUnique()) << "no unique element makes it progressive";
    EXPECT_FALSE(AchivementType::fromID("off")->enabled());
    EXPECT_FALSE(AchivementType::fromID("social_achievement0")->country()) << "no region has that name";
    EXPECT_EQ((*AchivementType::getAchievementsForCountry("harbour"))[0]->rewardType(), nullptr);
    EXPECT_FALSE(AchivementType::fromID("unknown"));

    AchivementType::setAchivementsXML("<achivements/>", "other.xml");
    AchivementType::getAchivementsFromXML();
    EXPECT_EQ(AchivementType::getNumberCountries(), 3) << "a built catalogue is not rebuilt until cleaned";
}

TEST_F(Achivements, RecordsRefuseTheWrongKindAndRepeatedProgress) {
    load(CATALOGUE);
    AchivementVO unique("meadow_1", 0, false);
    AchivementVO progressive("shared", 0, false);
    // EXPECT_THROW sees only the type of the exception. The inner try checks the message and
    // throws again, because a swallowed exception would make the outer check fail.
    EXPECT_THROW(
        {
            try {
                unique.setProgress("meadow_1", 1);
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Achivement is unique not progressive, name =meadow_1");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(progressive.setComplete("shared"), std::logic_error);
    EXPECT_FALSE(unique.setComplete("shared")) << "another id";
    EXPECT_FALSE(AchivementVO("off", 0, false).setComplete("off")) << "disabled";
    EXPECT_FALSE(AchivementVO("unknown", 0, false).setComplete("unknown"));

    // The goal of shared is 3, so 2 changes the record without finishing it and 3 finishes it.
    // From then on even a higher value is refused.
    EXPECT_TRUE(progressive.setProgress("shared", 2));
    EXPECT_FALSE(progressive.setProgress("shared", 2)) << "the same value changes nothing";
    EXPECT_FALSE(progressive.done());
    EXPECT_TRUE(progressive.setProgress("shared", 3));
    EXPECT_TRUE(progressive.done());
    EXPECT_FALSE(progressive.setProgress("shared", 4)) << "a done record keeps its progress";
    EXPECT_EQ(progressive.progress(), 3);
    EXPECT_TRUE(unique.setComplete("meadow_1"));
    EXPECT_FALSE(unique.setComplete("meadow_1"));
}

// One catalogue entry in the region of levels 1 to 10.
std::string entry(const std::string& check, bool unique, const std::string& params, int32_t goal) {
    // A false unique is written as no, which is read as progressive just like a missing element.
    // Without an enable attribute the entry counts as enabled.
    return "<a><country name=\"meadow\"><achivement><id>x</id><unique>" + std::string(unique ? "true" : "no") +
           "</unique><goal>" + std::to_string(goal) + "</goal><checkFunction>" + check +
           "</checkFunction><paramsFunction>" + params + "</paramsFunction></achivement></country></a>";
}

TEST_F(Achivements, ChecksCountTheRegionsLevelsAndTheRunningOne) {
    using Level = PlayerAchivements::LevelSummary;
    struct Case {
        const char* name;
        std::string catalogue;
        std::function<void(FakePlayer&, Counters&, int32_t& runningIndex)> setUp;
        bool completed;
        int32_t progress;
    };
    // The first cases fix the boundary of a finished region: with a last level of 10, a current
    // level of 11 completes it and 10 does not, as level 10 may still be unwon. Winning level 10
    // in the running game completes it too, while the current level is still behind.
    const std::vector<Case> cases = {
        {"past the region's last level", entry("checkCountriesCompleted", true, "", 0),
         [](FakePlayer& p, Counters&, int32_t&) { p.current = 11; }, true, 0},
        {"on the region's last level", entry("checkCountriesCompleted", true, "", 0),
         [](FakePlayer& p, Counters&, int32_t&) { p.current = 10; }, false, 0},
        {"just won the last level", entry("checkCountriesCompleted", true, "", 0),
         [](FakePlayer& p, Counters& c, int32_t&) { p.inGame = true; c.completed = 10; }, true, 0},
        {"three-star levels, stored and running", entry("checkStarsLevelForCountryCompleted", false, "3", 3),
         [](FakePlayer& p, Counters& c, int32_t&) {
             // Levels 1 and 4 have three stars within the region, level 2 has too few and level 12
             // lies outside. The running level 7 adds the third, which meets the goal of 3.
             p.summaries = {Level(1, 3), Level(2, 2), Level(4, 3), Level(12, 3)};
             p.inGame = true; c.stars = 3;
         },
         true, 3},
        {"the running level outside the region", entry("checkStarsLevelForCountryCompleted", false, "3", 3),
         [](FakePlayer& p, Counters& c, int32_t& runningIndex) {
             p.summaries = {Level(1, 3), Level(4, 3)};
             p.inGame = true;
             c.stars = 3;
             runningIndex = 12;
         },
         false, 2},
        {"a counter summed", entry("checkDataForCountryCompleted", false, "createBombGems", 10),
         [](FakePlayer& p, Counters& c, int32_t&) {
             // Level 1 gives 4 and the running level 3, together 7 of 10. The 50 of level 11
             // belongs to the other region; if it slipped in, the entry would complete.
             p.summaries = {Level(1, 1, {{"createBombGems", 4}}), Level(11, 1, {{"createBombGems", 50}})};
             p.inGame = true; c.data["createBombGems"] = 3;
         },
         false, 7},
        {"a counter above 0", entry("checkDataUniqueForCountryCompleted", true, "clearCages", 0),
         [](FakePlayer& p, Counters&, int32_t&) { p.summaries = {Level(2, 1, {{"clearCages", 1}})}; }, true, 0},
        {"half the moves left", entry("checkMovesLeftForCountryCompleted", true, "50", 0),
         [](FakePlayer& p, Counters&, int32_t&) {
             p.summaries = {Level(3, 1, {{"movesLeft", 10}, {"movesTotal", 20}})};
         },
         true, 0},
        {"just under half the moves left", entry("checkMovesLeftForCountryCompleted", true, "50", 0),
         [](FakePlayer& p, Counters&, int32_t&) {
             // 9 of 20 is 45 percent and falls short, while the 10 of 20 above meets the limit
             // exactly. Level 4 has no counters at all and must not pass either.
             p.summaries = {Level(3, 1, {{"movesLeft", 9}, {"movesTotal", 20}}), Level(4, 1)};
         },
         false, 0},
        {"cleared share", entry("checkClearedForCountryCompleted", false, "80", 5),
         [](FakePlayer& p, Counters&, int32_t&) {
             p.summaries = {Level(1, 1, {{"tilesCleared", 80}}), Level(2, 1, {{"tilesCleared", 79}}),
                            Level(3, 1, {{"tilesCleared", 100}})};
         },
         false, 2},
        {"no moves left", entry("checkNoMovementsLeftForCountryCompleted", true, "", 0),
         [](FakePlayer& p, Counters&, int32_t&) { p.summaries = {Level(5, 1, {{"movesLeft", 0}})}; }, true, 0},
        {"five wins in a row, one level", entry("checkLevelsCompleteInARow", true, "", 5),
         [](FakePlayer& p, Counters&, int32_t&) {
             // The longest unbroken meadow run is three, yet the goal of 5 is met: the harbour win
             // in between does not restart the count.
             p.streak = {"meadow", "meadow", "harbour", "meadow", "meadow", "meadow"};
         },
         true, 0},
        {"four wins in a row", entry("checkLevelsCompleteInARow", true, "", 5),
         [](FakePlayer& p, Counters&, int32_t&) { p.streak = {"meadow", "meadow", "meadow", "meadow"}; }, false, 0},
        {"an unknown check", entry("checkEverything", true, "", 0),
         [](FakePlayer& p, Counters&, int32_t&) { p.current = 99; }, false, 0},
    };
    for (const Case& c : cases) {
        // The order matters: the player copies its records from the catalogue just loaded, and the
        // services need their defaults before setUp changes them.
        load(c.catalogue);
        FakePlayer player;
        Counters counters;
        m_services->running = &counters;
        m_services->runningIndex = 7;
        c.setUp(player, counters, m_services->runningIndex);
        EXPECT_EQ(AchivementType::checkAllAchivements(player), c.completed) << c.name;
        EXPECT_EQ(player.getAchievement("x")->progress(), c.progress) << c.name;
    }
}

TEST_F(Achivements, AnEntryWhoseKindDoesNotFitItsCheckIsNeverChecked) {
    load(CATALOGUE);
    FakePlayer player;
    // Level 50 is past the region's last level, so the condition holds for both meadow_1 and
    // bad_kind. The second is progressive, and setComplete throws for that kind, so it has to be
    // passed over for the call to end without an exception.
    player.current = 50;
    EXPECT_NO_THROW(EXPECT_TRUE(AchivementType::checkAllAchivements(player))) << "meadow_1 completes";
    EXPECT_FALSE(player.getAchievement("bad_kind")->done());
}

TEST_F(Achivements, ProgressFromEventsIsReportedUntilItCompletes) {
    load(CATALOGUE);
    FakePlayer player;
    m_services->playerData = &player;
    const std::string id = AchivementType::SEND_1000_LIFES_TO_FRIENDS;

    int callbacks = 0;
    // Each call adds its amount to the stored progress, so three calls of 1 report 1, 2 and 3.
    // Only the first passes a callback, which is why the count ends at 1.
    EXPECT_FALSE(AchivementType::setProgressAchievement(id, 1, false, [&] { ++callbacks; }));
    EXPECT_FALSE(AchivementType::setProgressAchievement(id, 1, false));
    EXPECT_TRUE(m_services->notified.empty());
    EXPECT_TRUE(AchivementType::setProgressAchievement(id, 1, false));
    EXPECT_THAT(m_services->reports, ElementsAre(Report{id, 1, false}, Report{id, 2, false}, Report{id, 3, true}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(m_services->notified, ElementsAre(id));
    EXPECT_THAT(m_services->unlocks, ElementsAre("CgkI_social"));
    EXPECT_THAT(m_services->tracked, ElementsAre(id));
    EXPECT_EQ(m_services->mapRefreshes, 1);

    EXPECT_FALSE(AchivementType::setProgressAchievement(id, 1, false)) << "done stays done";
    EXPECT_EQ(m_services->reports.size(), 3u) << "and is not reported again as not unlocked";
    EXPECT_FALSE(AchivementType::setProgressAchievement("unknown", 1, false));
}

TEST_F(Achivements, CompletingAUniqueAchievementReportsItOnce) {
    load(CATALOGUE);
    FakePlayer player;
    m_services->playerData = &player;
    // A unique entry has no steps, so its report carries the value 1 together with the unlocked
    // flag. The second call leaves no further report or notification.
    EXPECT_TRUE(AchivementType::setCompleteAchievement("meadow_1", true));
    EXPECT_FALSE(AchivementType::setCompleteAchievement("meadow_1", true));
    EXPECT_THAT(m_services->reports, ElementsAre(Report{"meadow_1", 1, true}));
    EXPECT_EQ(m_services->mapRefreshes, 0) << "in game the map is not refreshed";
    EXPECT_THAT(m_services->notified, ElementsAre("meadow_1"));
}

// Answers within loadText itself, so a test can look at the result as soon as loadData returns.
// Filled text takes the success path and an empty optional the error path.
class ScriptedFiles : public ProgressContent {
public:
    void loadText(const std::string& path, TextCallback onText, TextCallback onError) override {
        requested = path;
        if (text) {
            onText(*text);
        } else {
            onError("not found");
        }
    }
    std::string requested;
    std::optional<std::string> text;
};

TEST_F(Achivements, LoadsTheBooksFileAndGoesOnWithoutOneThatFails) {
    auto files = std::make_unique<ScriptedFiles>();
    ScriptedFiles* scripted = files.get();
    ProgressContent::install(std::move(files));

    scripted->text = CATALOGUE;
    int loaded = 0;
    AchivementType::loadData([&] { ++loaded; });
    EXPECT_EQ(scripted->requested, "content/v1.65/progress/Books/Vellumar/achievements.xml");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(AchivementType::getNumberCountries(), 3);

    // The first answer makes the fetch fail, the second arrives but is an unclosed element. Both
    // still run the completion callback, which brings loaded from 1 to 3, so a bad file does not
    // hold up the caller.
    for (std::optional<std::string> answer : {std::optional<std::string>(), std::optional<std::string>("<a>")}) {
        // The good catalogue has to go first. The explicit build after loadData then shows that
        // neither failure leaves the earlier text to be parsed again.
        AchivementType::cleanAchivements();
        scripted->text = answer;
        AchivementType::loadData([&] { ++loaded; });
        AchivementType::getAchivementsFromXML();
        EXPECT_EQ(AchivementType::getNumberCountries(), 0) << "the earlier book's file is not used again";
    }
    EXPECT_EQ(loaded, 3);
}

} // namespace
} // namespace zarrow
