/*
 * Runs the hammer and machine boosters on small boards written as text, then compares the names of
 * the command records and the board rendered back to text. The helpers call a booster directly and
 * return the command list it filled, so no controller step lies in between. A last test covers the
 * booster slots of a level: how slot names become boosters and how they are looked up by type.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Boosters/HammerBooster.h"
#include "gameplay/core/Model/Boosters/PavinaMachineBooster.h"
#include "gameplay/core/Model/Boosters/PremiumBoosterFactory.h"
#include "gameplay/core/Model/Commands/ExecuteMachineCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/ModelInputError.h"
#include "gameplay/core/Model/PremiumBoosters.h"
#include "gameplay/core/Model/TileMatchEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class BoostersTest : public BoardFixture, public ::testing::Test {
protected:
    ModelCommandList hammer(int32_t x, int32_t y) {
        ModelCommandList commands;
        HammerBooster().execute(x, y, commands);
        return commands;
    }
    ModelCommandList machine(const JewelColor& color) {
        // Starts a move first, which the hammer helper does not do. The test below then reads a
        // chain counter of 3 for three pieces.
        startMove();
        ModelCommandList commands;
        PavinaMachineBooster().execute(color, commands);
        return commands;
    }
};

TEST_F(BoostersTest, TheHammerBreaksEveryLayerOfItsCell) {
    struct Case {
        std::string cell;
        std::vector<std::string> records;
    };
    // Records run from the outer layer inwards: "Gr" opens its cage before its piece is matched,
    // and the rock comes last. A "-" means no piece, so "#-" gives the rock record alone, while
    // ".r" has no rock to break.
    const std::vector<Case> cases = {
        {"Gr", {"BreakGraniteCagedBubbleCommand", "CageOpenedCommand", "StandardMatchCommand", "BubblePopCommand",
                "BrokenRockCommand"}},
        {"#r", {"StandardMatchCommand", "BrokenRockCommand"}},
        {"#-", {"BrokenRockCommand"}},
        {".r", {"StandardMatchCommand"}},
        {"cr", {"CageOpenedCommand", "StandardMatchCommand", "BrokenRockCommand"}},
        {"M-", {"BreakQuorMetalBlockCommand", "BrokenRockCommand"}},
        {"*-", {"MatchStarCommand", "BrokenRockCommand"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // A fresh model for each cell, so no board or event state carries over from the case
        // before.
        newModel();
        // A granite block next to the cell would crack on a neighbour's match, but the event is off.
        build(c.cell + " B-\n");
        std::vector<std::string> expected = {"Hammer"};
        expected.insert(expected.end(), c.records.begin(), c.records.end());
        EXPECT_EQ(names(hammer(0, 0)), expected);
        // However many layers the cell had, one blow leaves it plain and empty, and the neighbour
        // "B-" is untouched.
        EXPECT_EQ(render(), ".- B-\n");
        // The block on the event lasts only for the blow; left in place, it would also silence
        // neighbours in later matches.
        EXPECT_FALSE(model().eventHub().isEventBlocked(TileMatchEvent::NAME));
    }
}

TEST_F(BoostersTest, TheHammerLeavesGoalCellsPipesAndBroomsAloneAndRefusesHolesAndCellsOffTheBoard) {
    // The hole "x-" is the ninth cell, at x = 8, so the loop stops at 7 and the hole is left to
    // the refusals.
    build("P- p- T- |- S- >- .- ~g! x-\n");
    // The "Hammer" record is added even when nothing breaks, as on the plain empty cell at x = 6.
    for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(names(hammer(x, 0)), (std::vector<std::string>{"Hammer"})) << x;
    struct Case {
        int32_t x, y;
        const char* refusal;
    };
    // On a board of 9 by 1 cells, (9, 0) is the first column past the edge and (0, 1) the first
    // row past it. The first two cases pin the whole message, the others only its phrase.
    for (const Case& c : {Case{8, 0, "hammer: (8, 0) is a hole in the board"},
                          Case{-1, 0, "hammer: (-1, 0) lies off the board of 9 × 1 cells"},
                          Case{9, 0, "off the board"}, Case{0, 1, "off the board"}}) {
        try {
            hammer(c.x, c.y);
            // Reached only when the hammer accepts the cell; without it a missing refusal would
            // pass unnoticed.
            ADD_FAILURE() << c.refusal;
        } catch (const ModelInputError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.refusal));
        }
    }
    EXPECT_EQ(render(), "P- p- T- |- S- >- .- ~g! x-\n");
}

TEST_F(BoostersTest, TheMachineTakesTheNormalPiecesOfItsColourInTheWindow) {
    build(".r .r Gr\n"
          "cr .rA .y\n");
    // The window's maximum column is scanned too; here it is off the board.
    window.window = Bounds(0, 0, 3, 2);
    const ModelCommandList commands = machine(JewelColor::RED);
    const auto* record = nth<ExecuteMachineCommand>(commands);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(commands.front()->name(), "MachineCommand");
    // Column 0 then 1; the bomb and the granite-caged piece are skipped.
    EXPECT_EQ(record->affectedPieceIds().size(), 3u);
    // The order is column by column and top to bottom, so (0, 1) comes before (1, 0). The caged
    // piece counts as matched although it stays on the board.
    EXPECT_EQ(record->matchedTileIds(), (std::vector<int32_t>{tile(0, 0)->id(), tile(0, 1)->id(), tile(1, 0)->id()}));
    EXPECT_EQ(count<ScoreCommand>(commands), 3u);
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 25);
    EXPECT_EQ(model().scoreManager().chainCounter(), 3);
    // The caged piece is blown and stays; its cage opens.
    ASSERT_NE(piece(0, 1), nullptr);
    EXPECT_TRUE(piece(0, 1)->blown());
    // The two free reds are gone and "cr" has become "#r": the cage is open, but rock and piece
    // remain. The granite cell, the bomb and the yellow piece are as before.
    EXPECT_EQ(render(), ".- .- Gr\n#r .rA .y\n");

    newModel();
    build(".r .r\n");
    // Minimum and maximum are both 0, yet column 0 is still taken because the maximum is included.
    // The red piece in column 1 is outside.
    window.window = Bounds(0, 0, 0, 0);
    EXPECT_EQ(nth<ExecuteMachineCommand>(machine(JewelColor::RED))->affectedPieceIds().size(), 1u);
}

TEST_F(BoostersTest, TheLevelOffersTheBoostersOfItsSlots) {
    PremiumBoosters& boosters = model().boosters();
    boosters.activeBoosters({PremiumBoosterFactory::getBooster("None"), PremiumBoosterFactory::getBooster("None"),
                             PremiumBoosterFactory::getBooster("None")});
    // NONE is a type of its own that empty slots offer. Comparing addresses works because each
    // type is one shared object.
    for (const BoosterType* type : BoosterType::BOOSTERS())
        EXPECT_EQ(boosters.hasBooster(*type), type == &BoosterType::NONE) << type->name();
    try {
        // Asking for a type the level lacks throws instead of giving null, so hasBooster comes
        // first when the type may be absent.
        boosters.getBooster(BoosterType::HAMMER);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Booster type not found : hammer");
    }

    boosters.activeBoosters({PremiumBoosterFactory::getBooster("Extra Moves"),
                             PremiumBoosterFactory::getBooster("Bubble Machine"),
                             PremiumBoosterFactory::getBooster("Bubble Machine")});
    // Slots 1 and 2 hold the same type, and the lookup answers the first of them.
    EXPECT_EQ(&boosters.getBooster(BoosterType::PAVINA_MACHINE), boosters.boosters()[1].get());
    EXPECT_NE(dynamic_cast<PavinaMachineBooster*>(&boosters.getBooster(BoosterType::PAVINA_MACHINE)), nullptr);
    EXPECT_TRUE(boosters.hasBooster(BoosterType::MOVES_POWERUP));
    EXPECT_FALSE(boosters.hasBooster(BoosterType::TIME_POWERUP));
    EXPECT_EQ(&PremiumBoosters::current(), &boosters);
    // The factory takes slot names such as "Extra Moves"; "hammer" is a type's name and is
    // refused.
    EXPECT_THROW(PremiumBoosterFactory::getBooster("hammer"), UnexpectedBoosterError);
}

} // namespace
} // namespace zarrow::testing
