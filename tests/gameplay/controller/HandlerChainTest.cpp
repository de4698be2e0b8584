/*
 * Feeds model records to the controller's handler chain, directly or through processCommands, and
 * compares the resulting text log of view calls, the counters and the errors. The fixture starts a
 * level and empties the log before each test, and no test steps a frame, so what the log holds
 * comes from the records. The positions in the routing test depend on the order that the first
 * test pins. The last test leaves the chain aside and calls bare subclasses of the handler and
 * instruction bases.
 */
#include "gameplay/support/RunnerFixture.h"

#include "gameplay/core/Controller/Handlers/CommandHandler.h"
#include "gameplay/core/Controller/Instructions/Instruction.h"
#include "gameplay/core/Model/Commands/BoosterStockCommand.h"
#include "gameplay/core/Model/Commands/BoosterUsedCommand.h"
#include "gameplay/core/Model/Commands/BreakGraniteCagedBubbleCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorGraniteBlockCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorMetalBlockCommand.h"
#include "gameplay/core/Model/Commands/BrokenRockCommand.h"
#include "gameplay/core/Model/Commands/BubblePopCommand.h"
#include "gameplay/core/Model/Commands/BubbleTileCommand.h"
#include "gameplay/core/Model/Commands/CageOpenedCommand.h"
#include "gameplay/core/Model/Commands/ConvertToBombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/ConvertToPavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ConvertToSwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/DebugCommand.h"
#include "gameplay/core/Model/Commands/ExecuteHammerCommand.h"
#include "gameplay/core/Model/Commands/ExecuteMachineCommand.h"
#include "gameplay/core/Model/Commands/ExtendLoseConditionCommand.h"
#include "gameplay/core/Model/Commands/FallCommand.h"
#include "gameplay/core/Model/Commands/FillCommand.h"
#include "gameplay/core/Model/Commands/MatchWandStarCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "gameplay/core/Model/Commands/TimeWarningCommand.h"
#include "gameplay/core/Model/Fall/FallTrajectory.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/util/TileVO.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class HandlerChainTest : public ::testing::Test, public RunnerFixture {
protected:
    // Starting the level makes view calls of its own; clearing them lets the tests compare the
    // whole log instead of searching it.
    HandlerChainTest() { start(SampleLevels::score(5)); view().clearCalls(); }
    AchivementsManager& counters() { return *model().achivementsManager(); }
};

// A handler added, removed or moved must be entered here. The numbers in the next test shift with
// it: ScoreHandler is the 17th name, so its case says 17.
TEST_F(HandlerChainTest, HoldsTheThirtySixHandlersInTheirFixedOrder) {
    const std::vector<std::string> expected = {
        "DebugHandler", "InitializationHandler", "SwapHandler", "StandardMatchHandler", "FallHandler",
        "FillHandler", "BrokenRockHandler", "BubblePopHandler", "CageOpenedHandler", "WandStarHandler",
        "QuorMetalBlockHandler", "QuorGraniteBlockHandler", "GraniteCagedBubbleHandler", "BroomHandler",
        "WinHandler", "LoseHandler", "ScoreHandler", "SpawnBubbleHandler", "BubbleTileHandler", "MergeMatchHandler",
        "ConvertToSwipeMatchHandler", "SwipeMatchHandler", "ConvertToBombMatchHandler", "BombMatchHandler",
        "ConvertToPavinaMatchHandler", "PavinaMatchHandler", "ExecuteHammerHandler", "ExecuteMachineHandler",
        "BoosterUsedHandler", "BoosterStockHandler", "ExecuteExtendLoseConditionHandler", "HintHandler",
        "ReshufleHandler", "SpawnPieceHandler", "ScoreModeLevelCompletedHandler",
        "PotionsModeLevelCompletedHandler"};
    std::vector<std::string> actual;
    for (const auto& handler : controller().chain()) actual.push_back(handler->toString());
    std::vector<std::string> wrapped;
    for (const std::string& name : expected) wrapped.push_back("[object " + name + "]");
    EXPECT_EQ(actual, wrapped);
}

// Walks the chain by hand to learn which position accepts a record. Handlers ahead of the right
// one are offered the record too; they must return false and leave the view alone, because the
// full log is compared.
TEST_F(HandlerChainTest, EachRecordGoesToItsOwnHandlerAndOnlyThere) {
    BoardPiece& moved = *piece(3, 3);
    const TileVO tile(7, 2, 3, "empty");
    struct Case {
        ModelCommandPtr record;
        size_t position; // from 1
        std::string call;
    };
    auto fall = std::make_shared<FallCommand>();
    FallTrajectory trajectory(moved);
    trajectory.addControlPoint({3, 2});
    trajectory.addControlPoint({3, 3});
    fall->addTrajectory(std::move(trajectory));
    // An empty call string means that the handler must take the record without any view call.
    const std::vector<Case> cases = {
        {std::make_shared<DebugCommand>(), 1, ""},
        {std::make_shared<StandardMatchCommand>(moved), 4, "removePieceFromMatch " + std::to_string(moved.id()) + " false"},
        {fall, 5, "makePieceFall " + std::to_string(moved.id()) + " 3,2>3,3 -1"},
        {std::make_shared<BrokenRockCommand>(tile, 4), 7, "breakRock 7 empty 4"},
        {std::make_shared<BreakQuorMetalBlockCommand>(tile), 11, "breakMetalBlock 7 empty"},
        {std::make_shared<ScoreCommand>(2, 3, 5, 25, 100, 0.5, 1), 17, "displayScore 2,3 5 25 100 1"},
        {std::make_shared<SpawnBubbleCommand>(1, 2, 3, 4), 18, "spawnBubble 1,2 3,4"},
        {std::make_shared<BubbleTileCommand>(tile, true), 19, "bubbleTile 7 empty true"},
        {std::make_shared<ExecuteHammerCommand>(2, 5), 27, "displayHammerAnimation 2,5"},
        {std::make_shared<BoosterUsedCommand>(BoosterType::HAMMER, 0.2), 29, "boosterUsed hammer 0.2"},
        {std::make_shared<BoosterStockCommand>(BoosterType::HAMMER, 3), 30, "boosterStock hammer 3"},
        {std::make_shared<ExtendLoseConditionCommand>("Moves", 5), 31, "displayExtendLooseConditionAnimation Moves 5"},
    };
    const auto& chain = controller().chain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record->name());
        // Without this, calls of earlier cases would stay in the log and the comparison with a
        // single call would fail from the third case on.
        view().clearCalls();
        size_t taken = 0;
        // Stops at the first handler that returns true. For the FallCommand four handlers decline,
        // the fifth accepts at i = 4 and taken becomes 5; it stays 0 if none accepts, which no
        // case expects.
        for (size_t i = 0; i < chain.size() && !taken; ++i)
            if (chain[i]->handleCommand(*c.record)) taken = i + 1;
        EXPECT_EQ(taken, c.position);
        if (c.call.empty())
            EXPECT_TRUE(calls().empty());
        else
            EXPECT_EQ(calls(), std::vector<std::string>{c.call});
    }
}

// Records are handled one by one, with no check of the whole list beforehand: the first metal
// block reaches the view, timeWarning throws, and the second metal block is dropped.
TEST_F(HandlerChainTest, ARecordNoHandlerTakesStopsItsListWithTheControllersError) {
    const TileVO tile(7, 2, 3, "empty");
    ModelCommandList list = {std::make_shared<BreakQuorMetalBlockCommand>(tile), std::make_shared<TimeWarningCommand>(5),
                             std::make_shared<BreakQuorMetalBlockCommand>(tile)};
    try {
        controller().processCommands(list);
        FAIL() << "no error";
    } catch (const UnhandledCommandError& e) {
        EXPECT_STREQ(e.what(), "Model command [ModelCommand timeWarning] could not be handled by the controller");
    }
    EXPECT_EQ(calls().size(), 1u);
    // An empty list is accepted and adds nothing, which also shows that the record behind the
    // failed one was not kept for the next call.
    controller().processCommands({});
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(HandlerChainTest, CountersAndTheLastSpecialPieceFollowTheRecords) {
    BoardPiece& p = *piece(2, 2);
    const TileVO tile(7, 2, 3, "ground");
    // All six go in as one list and are handled in order, so the order of the last two decides
    // which special piece is remembered.
    controller().processCommands({std::make_shared<BubblePopCommand>(tile, -1),
                                  std::make_shared<BreakQuorGraniteBlockCommand>(tile, -1),
                                  std::make_shared<BreakGraniteCagedBubbleCommand>(tile, -1),
                                  std::make_shared<MatchWandStarCommand>(tile, -1),
                                  std::make_shared<ConvertToPavinaMatchCommand>(p),
                                  std::make_shared<ConvertToBombMatchPowerupCommand>(p)});
    // No frame has run since the start, so each 1 comes from this list and not from play.
    EXPECT_EQ(counters().getData(AchivementsManager::LEVEL_DATA_CLEARPAVINABUBBLES), 1);
    EXPECT_EQ(counters().getData(AchivementsManager::LEVEL_DATA_CLEARGRANITEBLOCKS), 1);
    EXPECT_EQ(counters().getData(AchivementsManager::LEVEL_DATA_CLEARBUBBLEMACHINES), 1);
    EXPECT_EQ(counters().getData(AchivementsManager::LEVEL_DATA_CREATEVELLUMARGEMS), 1);
    EXPECT_EQ(counters().getData(AchivementsManager::LEVEL_DATA_CREATEBOMBGEMS), 1);
    // The later conversion wins.
    EXPECT_EQ(counters().executedSpecialGem(), AchivementsManager::SPECIAL_GEM_BOMB);
    EXPECT_EQ(calls("forceBreakGraniteBlock").size(), 2u);
}

// Trajectories are handled one at a time, instead of creating all pieces first. A fall call names
// its piece by id, so the createPiece call for that id has to come before it.
TEST_F(HandlerChainTest, AFillMakesEachPieceThenLetsItFallBeforeTheNext) {
    auto fill = std::make_shared<FillCommand>();
    for (int32_t x : {2, 3}) {
        FallTrajectory t(*piece(x, 1));
        t.addControlPoint({x, 0});
        t.addControlPoint({x, 1});
        // Column 2 gets row 1 and column 3 gets -1; the differing values show that each piece's
        // own setting arrives as the last number of its makePieceFall call.
        t.setFadeInRow(x == 2 ? 1 : -1);
        fill->addTrajectory(std::move(t));
    }
    controller().processCommands({fill});
    const std::string a = std::to_string(piece(2, 1)->id());
    const std::string b = std::to_string(piece(3, 1)->id());
    ASSERT_EQ(calls().size(), 4u);
    // "createPiece " has 12 characters, so with an id such as 17 the first 14 are compared; what
    // follows the id is left open.
    EXPECT_EQ(calls()[0].substr(0, 12 + a.size()), "createPiece " + a);
    EXPECT_EQ(calls()[1], "makePieceFall " + a + " 2,0>2,1 1");
    EXPECT_EQ(calls()[2].substr(0, 12 + b.size()), "createPiece " + b);
    EXPECT_EQ(calls()[3], "makePieceFall " + b + " 3,0>3,1 -1");
}

// Overrides nothing, yet it can be created: the base supplies a handleCommand() that throws at run
// time. The class name is part of the expected message, so renaming it breaks the test.
class Bare : public CommandHandler {};
class BareInstruction : public Instruction {};

// The real chain accepts a DebugCommand, but the base handler neither accepts nor declines it.
// Throwing keeps a forgotten override from passing as a handler that merely returned false.
TEST_F(HandlerChainTest, AHandlerOrInstructionWithoutItsOwnWorkIsAProgrammingError) {
    Bare handler;
    try {
        handler.handleCommand(DebugCommand());
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[object Bare] must override method handleCommand()");
    }
    BareInstruction instruction;
    EXPECT_THROW(instruction.execute(), std::logic_error);
    try {
        (void)instruction.type();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "[object BareInstruction] must implement method get type()");
    }
}

} // namespace
} // namespace zarrow::testing
