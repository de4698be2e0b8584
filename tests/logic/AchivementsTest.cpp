/*
 * Checks achievement records against a small catalogue: marking entries, running the catalogue's
 * checks over played levels, and building a record from an account's stored entries. The
 * Achivements fixture installs RegionServices and then loads the catalogue into AchivementType,
 * whose state is shared by all tests. Checks get their levels through the facade set in services,
 * and LevelsFacade counts those requests. Results come back through callbacks, which here have run
 * by the time the call returns.
 */
#include "logic/AchivementsVO.h"
#include "logic/LevelSummaryVO.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "progress/AchivementServices.h"
#include "progress/AchivementType.h"
#include "progress/ProgressXml.h"

#include "LogicTest.h"

using namespace zarrow;

namespace {

// The goals drive the tests: achievement1 of Pellanland needs a progress of 3, and
// social_achievement0 has a goal of 1000 but no check function.
constexpr const char* CATALOGUE = R"(<achivements>
  <country id="0" name="Pellanland">
    <achivement><id>pellanland_achievement0</id><unique>true</unique><goal>1</goal>
      <checkFunction>checkCountriesCompleted</checkFunction></achivement>
    <achivement><id>pellanland_achievement1</id><unique>false</unique><goal>3</goal>
      <checkFunction>checkStarsLevelForCountryCompleted</checkFunction><paramsFunction>3</paramsFunction></achivement>
  </country>
  <country id="5" name="Social">
    <achivement><id>social_achievement0</id><unique>false</unique><goal>1000</goal></achivement>
  </country>
</achivements>)";

// The catalogue's entries find their regions in the region table.
class RegionServices : public AchivementServices {
public:
    std::string book() override { return "Vellumar"; }
    // A name missing from the region table gives nullopt, so the caller can tell it from a region.
    std::optional<Region> getCountryByName(const std::string& name) override {
        const auto country = Country::getCountryByName(name);
        if (!country) return std::nullopt;
        return Region{country->name(), ProgressXml::number(country->levels()[0]),
                      ProgressXml::number(country->levels()[1])};
    }
};

// A facade that knows only the played levels, and counts how often it was asked.
class LevelsFacade : public LogicFacade {
public:
    std::vector<LevelSummaryVO> levels;
    int asked = 0;
    // Calls back before returning, so a test can look at the outcome right after starting a check.
    void getLevelsData(const std::string&, LevelsCallback callback) override {
        ++asked;
        callback(levels);
    }
};

// Only the current level varies; it fills two of the arguments, which have to agree.
StatsVO statsAt(int32_t currentLevel) {
    return StatsVO(currentLevel, "Pellanland", 0, 30, 5, 0, 1200, 0, 0, 0, false, currentLevel, 88, "XXX", 0, {});
}

class Achivements : public LogicTest {
protected:
    // The services are installed in the initializer list, before the body reads the catalogue,
    // because its entries look up their regions through them. The old catalogue is cleaned first
    // since it would otherwise carry over from an earlier test.
    Achivements() : m_previous(AchivementServices::install(std::make_unique<RegionServices>())) {
        AchivementType::cleanAchivements();
        AchivementType::setAchivementsXML(CATALOGUE, "achievements.xml");
        AchivementType::getAchivementsFromXML();
    }
    // Puts back the services that were installed before, so the test's region lookup does not
    // outlive it.
    ~Achivements() override { AchivementServices::install(std::move(m_previous)); }

    static std::shared_ptr<AchivementsVO> record() {
        std::vector<AchivementsVO::Region> regions(2);
        // unknown_id has no catalogue entry, and "older" is a new achievement from before this
        // record; both are there to be told apart from what the tests complete.
        regions[0].name = "Pellanland";
        regions[0].achievements = {{"unknown_id", 0, false},
                                   {"pellanland_achievement0", 0, false},
                                   {"pellanland_achievement1", 0, false}};
        regions[1].name = "Social";
        regions[1].achievements = {{"social_achievement0", 0, false}};
        return std::make_shared<AchivementsVO>(std::move(regions), std::vector<std::string>{"older"},
                                               std::vector<AchivementsVO::WonLevel>{});
    }

private:
    std::unique_ptr<AchivementServices> m_previous;
};

} // namespace

TEST_F(Achivements, MarkingPushesEachCompletionOnce) {
    auto vo = record();
    // The return value says whether this call completed the achievement, not whether it is done.
    EXPECT_TRUE(vo->setComplete("pellanland_achievement0"));
    EXPECT_FALSE(vo->setComplete("pellanland_achievement0")) << "already done";
    // Progress 2 of 3 is stored although the call answers false; reaching the goal of 3 marks the
    // entry done and answers true.
    EXPECT_FALSE(vo->setProgress("pellanland_achievement1", 2)) << "progress below the goal";
    EXPECT_EQ(vo->getAchievement("pellanland_achievement1")->progress(), 2);
    EXPECT_TRUE(vo->setProgress("pellanland_achievement1", 3));
    EXPECT_EQ(vo->newachivements(),
              (std::vector<std::string>{"older", "pellanland_achievement0", "pellanland_achievement1"}));
    // The backup holds only what was completed on this object, so "older", passed in at
    // construction, is missing from it.
    EXPECT_EQ(vo->newachivementsBackup(),
              (std::vector<std::string>{"pellanland_achievement0", "pellanland_achievement1"}));

    // Removing an id that is not in the list changes nothing.
    vo->removePlayerNewAchivement("not listed");
    EXPECT_EQ(vo->newachivements().size(), 3u);
    vo->removePlayerNewAchivement("older");
    EXPECT_EQ(vo->newachivements().front(), "pellanland_achievement0");
    EXPECT_EQ(vo->getAchievement("unknown_id"), nullptr) << "an id the catalogue does not know is passed over";
    EXPECT_EQ(vo->getAchivementsByRegion("Social")->achievements.size(), 1u);
    EXPECT_EQ(vo->getAchivementsByRegion("Verrant"), nullptr);
    // The record does contain this id, as the region lookup above shows, yet completing it
    // directly raises an error instead of answering false.
    EXPECT_THROW(vo->setComplete("social_achievement0"), std::logic_error);
}

TEST_F(Achivements, AChecksLevelsComeFromTheFacadeOnlyWithStats) {
    auto facade = std::make_shared<LevelsFacade>();
    // Three levels with 3 stars each meet the goal of 3 for achievement1 exactly.
    for (int32_t n = 1; n <= 3; ++n) facade->levels.emplace_back(n, 3, 100, std::vector<double>{});
    services->setPlayerIO(facade);

    auto vo = record();
    std::vector<bool> results;
    vo->checkAchivementsCompleted(statsAt(4), [&](bool changed) { results.push_back(changed); });
    EXPECT_EQ(facade->asked, 1);
    EXPECT_TRUE(vo->getAchievement("pellanland_achievement1")->done());
    EXPECT_FALSE(vo->getAchievement("pellanland_achievement0")->done()) << "level 4 is still in the region";

    // The facade is emptied so that a second request would show: the record must still have its 3
    // levels afterwards.
    facade->levels.clear();
    // Nothing new can be completed, so the callback gets false. The last argument is what
    // isInsideGame() reports.
    vo->checkAchivementsCompleted(std::nullopt, [&](bool changed) { results.push_back(changed); }, true);
    EXPECT_EQ(facade->asked, 1) << "the levels of the previous check serve";
    EXPECT_EQ(vo->levels()->size(), 3u);
    EXPECT_TRUE(vo->isInsideGame());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    // Level 19 lies beyond Pellanland, so its completion check now succeeds, which it did not at
    // level 4.
    vo->checkAchivementsCompleted(statsAt(19), [&](bool changed) { results.push_back(changed); });
    EXPECT_TRUE(vo->getAchievement("pellanland_achievement0")->done());
    EXPECT_EQ(results.back(), true);
}

TEST_F(Achivements, TheAccountBuildsTheRecordFromItsEntries) {
    OfflineLogicFacade facade;
    // Progress and done flag are stored as given: the first entry is under way with 2, the second
    // is finished and therefore also listed as new.
    facade.updatePlayerAchivements("Vellumar", "pellanland_achievement1", 2, false);
    facade.updatePlayerAchivements("Vellumar", "pellanland_achievement0", 1, true);
    facade.updateLevelsWonInARow("Vellumar", "Pellanland", 3);
    std::shared_ptr<AchivementsVO> vo;
    facade.getPlayerAchivements("Vellumar", [&](std::shared_ptr<AchivementsVO> a) { vo = std::move(a); });
    ASSERT_TRUE(vo);
    ASSERT_EQ(vo->regions().size(), 2u) << "built from the catalogue of the current book";
    EXPECT_EQ(vo->getAchievement("pellanland_achievement1")->progress(), 2);
    EXPECT_TRUE(vo->getAchievement("pellanland_achievement0")->done());
    EXPECT_EQ(vo->newachivements(), std::vector<std::string>{"pellanland_achievement0"});
    // The new achievement came from the account and was not completed on this object, so the
    // backup is empty.
    EXPECT_TRUE(vo->newachivementsBackup().empty());
    EXPECT_EQ(vo->levelsWonInARow(), (std::vector<AchivementsVO::WonLevel>{{"Pellanland", 3}}));

    facade.removePlayerNewAchivements("Vellumar", "pellanland_achievement0");
    // The record is fetched again, since the removal was made in the account and not on the object
    // obtained before.
    facade.getPlayerAchivements("Vellumar", [&](std::shared_ptr<AchivementsVO> a) { vo = std::move(a); });
    EXPECT_TRUE(vo->newachivements().empty());
}
