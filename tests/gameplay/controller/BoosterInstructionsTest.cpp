/*
 * Plays booster uses and purchases through a running level and checks what reaches the account,
 * the shared stock and the view. play() starts a level with a given stock; a tap, a queued
 * instruction or a purchase then takes effect as frames pass. The view logs its calls, and index()
 * gives the position of a logged call or -1, so comparing positions checks their order.
 */
#include "gameplay/support/RunnerFixture.h"

#include "AccoladesHandler.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Controller/Instructions/ExtraMovesInstruction.h"
#include "gameplay/core/Controller/Instructions/ExtraTimeInstruction.h"
#include "gameplay/core/Model/ModelInputError.h"
#include "gameplay/core/util/BoosterType.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class BoosterInstructionsTest : public ::testing::Test, public RunnerFixture {
protected:
    // The handler's state outlives a single test, so it is put back here, before the runner
    // fixture underneath is destroyed.
    ~BoosterInstructionsTest() override { AccoladesHandler::resetForTests(); }
    LevelRunner& play(const std::string& source, std::vector<std::pair<std::string, int32_t>> stock) {
        LevelRunner::Options options;
        options.boosterStock = std::move(stock);
        start(source, options);
        settle();
        // Clearing comes after settle(), so that calls logged while the level starts cannot
        // satisfy a later index() check.
        view().clearCalls();
        return *runner;
    }
    PowerupInputProcessor& powerups() { return controller().userInputProcessor().powerupInputProcessor(); }
    int32_t stock(const BoosterType& type) { return BoostersStock::getInstance().getStock(type); }
};

TEST_F(BoosterInstructionsTest, AStrikeIsReportedToTheAccountUnlessTheTutorialsSelectionStepGaveItFree) {
    // Each level starts with two of either booster. `left` is the level's count after the strike
    // and `reported` says whether the account was told; a free strike leaves 2 and reports
    // nothing.
    struct Case {
        bool hammer;
        std::optional<std::string> tutorial;
        bool reported;
        int32_t left;
    };
    const std::vector<Case> cases = {
        {true, {}, true, 1},
        {true, "hammerTutorial_select", false, 2},
        // The congratulation step lowers the count, so the account hears of the use too.
        {true, "hammerTutorial_congratulation", true, 1},
        {false, {}, true, 1},
        {false, "pavinaTutorial_select", false, 2},
        {false, "pavinaTutorial_congratulation", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.hammer ? "hammer " : "machine ") + c.tutorial.value_or("none"));
        play(SampleLevels::score(), {{"hammer", 2}, {"pavinaMachine", 2}});
        facade->consumed.clear();
        // The tutorial is set before the tap because the strike, not the arming alone, decides
        // whether the use is free.
        view().setTutorial(c.tutorial);
        const BoosterType& type = c.hammer ? BoosterType::HAMMER : BoosterType::PAVINA_MACHINE;
        if (c.hammer)
            powerups().activateHammer();
        else
            powerups().activateMachine();
        runner->tap(3, 3);
        frames(1);
        EXPECT_FALSE(powerups().isAnyPowerupActive());
        EXPECT_EQ(facade->consumed, c.reported ? std::vector<std::string>{type.name()} : std::vector<std::string>{});
        EXPECT_EQ(stock(type), c.left);
        const int decoration = index(c.hammer ? "displayHammerAnimation 3,3" : "displayMachineAnimation");
        // A missing call has index -1, which would pass the "less than" check below, so its
        // presence is checked first.
        EXPECT_GE(decoration, 0);
        EXPECT_LT(decoration, index("boosterStock " + type.name() + " " + std::to_string(c.left)));
        EXPECT_LT(index("boosterStock"), index("boosterUsed " + type.name() + " 0.2"));
        EXPECT_GE(index("deactivateHighlightning"), 0);
        // Ends this level before the next row starts its own.
        runner.reset();
    }
}

TEST_F(BoosterInstructionsTest, AStrikeOffTheBoardIsRefusedBeforeItSpendsAHammer) {
    play(SampleLevels::score(), {{"hammer", 2}});
    facade->consumed.clear();
    // One coordinate is below the board and the other beyond it. The exception has to come before
    // stock and account are touched, hence the full count of 2 afterwards.
    for (const auto& [x, y] : {std::pair{-1, 3}, std::pair{3, 99}}) {
        EXPECT_THROW(controller().boosters().executeHammer(x, y), ModelInputError) << x << "," << y;
    }
    EXPECT_EQ(stock(BoosterType::HAMMER), 2);
    EXPECT_TRUE(facade->consumed.empty());
}

TEST_F(BoosterInstructionsTest, ARefusedStrikeStillDisarmsAndEndsTheHighlight) {
    // With no hammers in stock the strike is refused. The powerup must still be disarmed, or the
    // player would be left in a mode that cannot do anything.
    play(SampleLevels::score(), {});
    powerups().activateHammer();
    runner->tap(3, 3);
    frames(1);
    EXPECT_FALSE(powerups().isAnyPowerupActive());
    EXPECT_GE(index("deactivateHighlightning"), 0);
    EXPECT_EQ(index("displayHammerAnimation"), -1);
    EXPECT_TRUE(facade->consumed.empty());
}

TEST_F(BoosterInstructionsTest, ExtraMovesAndTimeExtendTheLimitAndShowIt) {
    struct Case {
        std::string source;
        std::string key;
        bool moves;
        int32_t amount;
    };
    for (const Case& c : {Case{SampleLevels::score(5), "movesPowerup", true, 10},
                          Case{SampleLevels::magicTime(20), "timePowerup", false, 30}}) {
        SCOPED_TRACE(c.key);
        play(c.source, {{c.key, 1}});
        // An empty list is still a mask that is set, so has_value() turning false later shows that
        // the extension removed it.
        controller().setInputMask(std::vector<GridPoint>{});
        const int32_t left = controller().timeOrMovesLeft();
        if (c.moves)
            controller().queueInstruction(std::make_shared<ExtraMovesInstruction>(c.amount, true));
        else
            controller().queueInstruction(std::make_shared<ExtraTimeInstruction>(c.amount, true));
        frames(1);
        // The tolerance of 1 covers the timed level, whose clock may drop a second while the frame
        // runs.
        EXPECT_NEAR(controller().timeOrMovesLeft(), left + c.amount, 1);
        EXPECT_FALSE(controller().userInputProcessor().inputMask().has_value());
        EXPECT_GE(index(std::string("displayExtendLooseConditionAnimation ") + (c.moves ? "Moves " : "Time ") +
                        std::to_string(c.amount)),
                  0);
        EXPECT_GE(index("boosterStock " + c.key + " 0"), 0);
        runner.reset();
    }
}

TEST_F(BoosterInstructionsTest, APurchaseRereadsTheStocksAndShowsThemOnceTheyChanged) {
    play(SampleLevels::score(), {{"hammer", 1}});
    ASSERT_TRUE(BoostersSyncHelper::listening());
    controller().purchaseBooster(BoosterType::HAMMER);
    frames(1);
    EXPECT_EQ(facade->store->bought, std::vector<std::string>{"powerupHammer"});
    // Listening stops for the time of the purchase, so the purchased item's own change does not
    // start another re-read.
    EXPECT_FALSE(BoostersSyncHelper::listening());
    // The account must hold its new count before the purchase completes, because the re-read takes
    // whatever is there at that time.
    facade->account["hammer"] = 4;
    facade->store->complete();
    // The half-second wait ends between the 20th and the 40th frame, so the first check sees no
    // read and the second sees exactly one.
    frames(20);
    EXPECT_EQ(facade->reads, 0); // the re-read waits half a second
    frames(20);
    EXPECT_EQ(facade->reads, 1);
    EXPECT_EQ(stock(BoosterType::HAMMER), 4);
    EXPECT_GE(index("boosterStock hammer 4"), 0);
    EXPECT_TRUE(BoostersSyncHelper::listening());
}

TEST_F(BoosterInstructionsTest, AFailedPurchaseReportsTheErrorAndListensAgain) {
    play(SampleLevels::score(), {});
    controller().purchaseBooster(BoosterType::PAVINA_MACHINE);
    frames(1);
    // The next line calls this handler, so the test stops here if the purchase did not set one.
    ASSERT_TRUE(facade->store->fail);
    facade->store->fail();
    EXPECT_GE(index("event booster.purchased.error"), 0);
    // A failed purchase must restore listening too; otherwise later item changes would go
    // unnoticed for the rest of the level.
    EXPECT_TRUE(BoostersSyncHelper::listening());
}

} // namespace
} // namespace zarrow::testing
