/*
 * Checks how level text becomes a board, an initialization record and a game mode. The helpers
 * header() and level() supply the fields a test leaves out, load() builds the level, and the tests
 * then compare the board, the returned record, the model and what the flow recorded. Later tests
 * cover the colours, mode, rules and boosters a level names, and the messages for levels that are
 * refused. Tests that load several levels call newModel() before each further one, so that no load
 * builds on an earlier model.
 */
#include "gameplay/support/LevelFixture.h"

#include "gameplay/core/Model/GameModes/PetsModelGamemode.h"
#include "gameplay/core/Model/GameModes/PotionsModelGameMode.h"
#include "gameplay/core/Model/GameModes/ScoreModelGameMode.h"
#include "gameplay/core/Model/LoseConditions/MovesLoseCondition.h"
#include "gameplay/core/Model/LoseConditions/TimeLoseCondition.h"
#include "gameplay/core/Model/Setup/GameBoardParser.h"
#include "gameplay/core/Model/Setup/OGMO.h"
#include "gameplay/core/Model/Setup/Trigger.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarrow::testing {
namespace {

std::string header(const std::string& extra = "", int rows = 3, int columns = 3,
                   const std::string& colors = "red yellow cyan green violet blue") {
    // The waypoint written here is the first in the record, so one added by a test through extra
    // has index 1.
    return "rows " + std::to_string(rows) + "\ncolumns " + std::to_string(columns) + "\nmastery 100 200 300\ncolors " +
           colors + "\nloseLimit 20\nmaxScore 400\n" +
           "waypoint 0 0 0\n" + extra;
}

// Defaults for the header fields a test does not set.
std::string level(const std::string& body, const std::string& mode = "magic", const std::string& lose = "Moves") {
    return header("mode " + mode + "\nloseCondition " + lose + "\n" + body);
}

// True if the flow was told to open this cell; the order of the openings is not considered.
bool opened(const RecordingFlow& flow, int32_t x, int32_t y) {
    return std::find(flow.opened.begin(), flow.opened.end(), GridPoint{x, y}) != flow.opened.end();
}

class SetupTest : public LevelFixture, public ::testing::Test {};

TEST_F(SetupTest, CellsAreBuiltColumnByColumnWithTheFirstRuleThatApplies) {
    // Column 0: obstacle without tile (no piece), rock, hole. Column 1: the flow start on a caged cell with a tile
    // record, an empty cell, a wand star. Column 2: a broom, a magic cell, a rock.
    const InitializationCommand& r = load(level(R"(
tiles
. g e
g e m
. g g
gems
. r y
g v c
. b r
obstacles
c c >
. . .
. * .
flow 8 0
)"));
    // The flow start turns (1, 0) into a magic cell that keeps its red piece, although an obstacle
    // is written there too. The broom and the wand star leave their gems unused, and the cage
    // without a tile gets no piece.
    EXPECT_EQ(render(), "c- ~r >-\n"
                        "#g .v ~c\n"
                        "x- *- #r\n");
    // Tile (2, 1) on a board of 3 rows.
    EXPECT_EQ(tile(2, 1)->id(), 8);
    // This list runs row by row, so (2, 1) has index 5, while ids run down the columns from 1: 2 *
    // 3 + 1 + 1 = 8.
    EXPECT_EQ(r.availableTiles().at(2 + 1 * 3), tile(2, 1));
    std::vector<int32_t> ids;
    for (BoardPiece* p : r.pieces()) ids.push_back(p->id());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // (0, 0) holds no piece, so the first one made is the next down column 0.
    EXPECT_EQ(r.pieces().front(), piece(0, 1));
    EXPECT_EQ(r.pavinaStars(), (std::vector<GridPoint>{{1, 2}}));
    EXPECT_EQ(r.boardDimension(), (GridPoint{3, 3}));
    ASSERT_TRUE(r.magic());
    // The record keeps the flow start in level units, 8 to a cell; the flow itself is given the
    // cell (1, 0).
    EXPECT_EQ(*r.magic(), (GridPoint{8, 0}));
    EXPECT_TRUE(flow.started);
    EXPECT_EQ(flow.source, (GridPoint{1, 0}));
    // The broom and the empty cell open; rock and magic cells do not.
    EXPECT_EQ(flow.opened, (std::vector<GridPoint>{{1, 1}, {2, 0}}));
}

TEST_F(SetupTest, GoalCellsReplaceTheirCellsWithoutPieces) {
    // Every cell is written as rock, so any other state or missing piece below comes from a goal
    // or a pipe.
    std::string tiles = "tiles\n";
    for (int y = 0; y < 9; ++y) tiles += "g g g g g g g g g\n";
    load(header(R"(mode magic
loseCondition Moves
prize 16 24
potion 5 8 8
chest 7 56 0 3
pipe source0 0 8
pipe straight0 1 8
flow 0 0
)" + tiles, 9, 9));
    // The prize's block: columns 2 to 5, rows 3 to 6.
    for (int x = 2; x <= 5; ++x)
        for (int y = 3; y <= 6; ++y) {
            EXPECT_EQ(tile(x, y)->kind(), TileStateKind::Prize) << x << "," << y;
            EXPECT_EQ(piece(x, y), nullptr);
            EXPECT_TRUE(opened(flow, x, y));
        }
    // These two cells touch the prize's block from outside and must keep their pieces.
    EXPECT_NE(piece(6, 4), nullptr);
    EXPECT_NE(piece(3, 7), nullptr);
    // Potion 5 is written at 8 8, which is cell (1, 1), and covers two cells each way.
    for (GridPoint c : {GridPoint{1, 1}, GridPoint{2, 1}, GridPoint{1, 2}, GridPoint{2, 2}}) {
        EXPECT_EQ(tile(c.x, c.y)->kind(), TileStateKind::Potion);
        EXPECT_EQ(piece(c.x, c.y), nullptr);
    }
    EXPECT_EQ(tile(7, 0)->kind(), TileStateKind::TreasureChest);
    EXPECT_EQ(piece(7, 0), nullptr);
    // Pipes are written in cells, not level units: 0 8 means column 0, row 8.
    EXPECT_EQ(tile(0, 8)->kind(), TileStateKind::SourcePipe);
    EXPECT_EQ(tile(1, 8)->kind(), TileStateKind::Pipe);
    EXPECT_EQ(piece(1, 8), nullptr);
    // Of the two pipes, only the source is opened for the flow.
    EXPECT_TRUE(opened(flow, 0, 8));
    EXPECT_FALSE(opened(flow, 1, 8));

    const InitializationCommand& r = record();
    ASSERT_TRUE(r.pricePosition());
    EXPECT_EQ(*r.pricePosition(), (GridPoint{2, 3}));
    ASSERT_TRUE(r.potions());
    // Unlike the flow start, goal positions are recorded as cells: 8 8 becomes 1, 1 after the id
    // 5.
    EXPECT_EQ(r.potions()->at(0), (Waypoint{5, 1, 1}));
    ASSERT_TRUE(r.treasureChests());
    EXPECT_EQ(r.treasureChests()->at(0), (TreasureChestData{7, 7, 0, 3}));
    ASSERT_TRUE(r.pipes());
    EXPECT_EQ(r.pipes()->size(), 2u);
}

TEST_F(SetupTest, WithoutAFlowStartNothingIsOpened) {
    // The empty cells and the broom would open if the level had a flow start.
    const InitializationCommand& r = load(level("tiles\ne e .\ne e e\n. . .\nobstacles\n. . >\n. . .\n. . .\n"));
    EXPECT_FALSE(flow.started);
    EXPECT_TRUE(flow.opened.empty());
    EXPECT_FALSE(r.magic());
    EXPECT_FALSE(r.potions());
    EXPECT_FALSE(r.treasureChests());
    EXPECT_FALSE(r.pipes());
    EXPECT_FALSE(r.pricePosition());
}

TEST_F(SetupTest, CameraPlacementsAreInViewPixels) {
    // View pixels are 11 times level units: 12 * 11 = 132. Grid columns are the units divided by 8
    // and rounded down, so 15 falls in column 1.
    EXPECT_EQ(OGMO::translateX(12), 132);
    EXPECT_EQ(OGMO::toGridX(15), 1);
    const InitializationCommand& r = load(level("tiles\ng g g\ng g g\ng g g\nwaypoint 3 16 8\n"
                                                "trigger 1 8 16 24 8 3 \" 3, ,4 \"\ntrigger 2 0 0 8 8 0 \"\"\n"));
    ASSERT_EQ(r.waypoints().size(), 2u);
    EXPECT_EQ(r.waypoints()[1], (Waypoint{3, 176, 88}));
    ASSERT_EQ(r.triggers().size(), 2u);
    const Trigger& t = r.triggers()[0];
    // Position and size are scaled by 11, as in 24 * 11 = 264, but the waypoint id 3 is left as
    // written.
    EXPECT_EQ((std::vector<int32_t>{t.x(), t.y(), t.width(), t.height(), t.waypoint()}),
              (std::vector<int32_t>{88, 176, 264, 88, 3}));
    // Blanks around numbers are dropped, and so is the blank entry between the commas.
    EXPECT_EQ(t.disableTriggers(), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(r.triggers()[1].disableTriggers().empty());
    // An entry that is not a number reads as 0, and a fraction is cut off, so 2.9 gives 2.
    EXPECT_EQ(Trigger(0, 0, 0, 0, 0, 0, "x,2.9").disableTriggers(), (std::vector<int32_t>{0, 2}));
}

TEST_F(SetupTest, RandomPiecesDrawFromTheLevelsColoursInOrder) {
    // The script has to be set before load(), which draws the pieces. With two colours, 0.6 * 2 =
    // 1.2 picks index 1, red, and 0.2 * 2 = 0.4 picks index 0, blue.
    Random::i().scriptForTests({0.6, 0.2});
    load(header("mode magic\nloseCondition Moves\ntiles\ng g\n", 1, 2, "Blue purple red"));
    // Colour names are matched whatever their case, and purple, which is not a playable colour, is
    // left out.
    EXPECT_EQ(JewelColor::validColors(), (std::vector<const JewelColor*>{&JewelColor::BLUE, &JewelColor::RED}));
    EXPECT_EQ(piece(0, 0)->color(), &JewelColor::RED);
    EXPECT_EQ(piece(1, 0)->color(), &JewelColor::BLUE);
}

TEST_F(SetupTest, TheModeDecidesTheRecordAndTheGameMode) {
    struct Case {
        std::string mode, goal, extra;
        std::string recordMode;
        // In the score mode this is the goal as text, in the elixir mode the number of potions;
        // other modes have none.
        std::optional<std::string> parameter;
        std::string gameMode;
    };
    // The order matters: the checks after the loop read the model of the last case, which must
    // stay the magic one with goal 3.9.
    const std::vector<Case> cases = {
        {"score", "2", "", "score", "2", "score"},
        {"elixir", "", "potion 1 0 0\npotion 2 8 0\npotion 3 0 8\n", "elixir", "3", "elixir"},
        {"elixir", "", "potions\n", "elixir", "0", "elixir"},
        {"pets", "4 pets", "petSpawnInterval 7\n", "pets", std::nullopt, "pets"},
        {"bonus", "", "", "magic", std::nullopt, "magic"},
        {"magic", "3.9", "", "magic", std::nullopt, "magic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode + " " + c.goal);
        newModel();
        // The goal is quoted because it may contain a blank, as in 4 pets.
        const InitializationCommand& r =
            load(level("modeGoal \"" + c.goal + "\"\n" + c.extra + "tiles\ng g g\ng g g\ng g g\n", c.mode));
        EXPECT_EQ(r.mode(), c.recordMode);
        EXPECT_EQ(r.modeParameter(), c.parameter);
        EXPECT_EQ(model().gameMode().mode(), c.gameMode);
    }
    // The last case: the magic mode keeps the goal as a number.
    EXPECT_EQ(model().gameMode().modeGoal(), 3);
    // newModel() replaces the model but not the controller, so the fake pets still hold the values
    // from the pets case. The goal 4 is the leading number of its text.
    EXPECT_TRUE(controller.petsMode.initialised);
    EXPECT_EQ(controller.petsMode.petsGoal, 4);
    EXPECT_EQ(controller.petsMode.spawnInterval, 7);
    // This flag is static and outlives a model, so the levels loaded after the pets case must
    // leave it off.
    EXPECT_FALSE(FallManager::petMode);
}

TEST_F(SetupTest, ScoreGoalAndEmptyPotionsBlockGiveTheirModes) {
    load(level("modeGoal 2\ntiles\ng g g\ng g g\ng g g\n", "score"));
    auto* score = dynamic_cast<ScoreModelGameMode*>(&model().gameMode());
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->goalStars(), 2);
    // The score mode keeps its goal as stars, and the general goal number stays 0.
    EXPECT_EQ(score->modeGoal(), 0);

    newModel();
    const InitializationCommand& r = load(level("potions\ntiles\ng g g\ng g g\ng g g\n", "elixir"));
    // An empty block leaves the record without potions but still gives the potions mode, with
    // nothing to consume.
    EXPECT_FALSE(r.potions());
    auto* potions = dynamic_cast<PotionsModelGameMode*>(&model().gameMode());
    ASSERT_NE(potions, nullptr);
    EXPECT_TRUE(potions->potions().empty());
}

TEST_F(SetupTest, APetGemGivesAPetPieceInAnyMode) {
    load(level("tiles\ng g g\ng g g\ng g g\ngems\np . .\n. . .\n. . .\n"));
    EXPECT_EQ(piece(0, 0)->type(), &JewelType::PET);
}

TEST_F(SetupTest, TheModelTakesTheLevelsRules) {
    const InitializationCommand& r = load(level("loseWarning 5\nbooster_1 Hammer\nbooster_2 \"Extra Time\"\n"
                                                "tiles\ng g g\ng g g\ng g g\n", "magic", "Time"));
    EXPECT_EQ(r.starScores(), (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(model().scoreManager().starScores(), r.starScores());
    EXPECT_EQ(model().scoreManager().maxScore(), 400);
    ASSERT_NE(dynamic_cast<TimeLoseCondition*>(r.loseCondition().get()), nullptr);
    EXPECT_EQ(r.loseCondition()->getWarning(), 5);
    // The level's loseLimit of 20 is stored under this key even though the level is played on
    // time.
    EXPECT_EQ(model().achivementsManager()->getData(AchivementsManager::LEVEL_DATA_MOVESTOTAL), 20);
    // There is a slot for each of three boosters; the third is not written in the level and
    // becomes NONE.
    ASSERT_EQ(r.boosters().size(), 3u);
    EXPECT_EQ(&r.boosters()[0]->type(), &BoosterType::HAMMER);
    EXPECT_EQ(&r.boosters()[1]->type(), &BoosterType::TIME_POWERUP);
    EXPECT_EQ(&r.boosters()[2]->type(), &BoosterType::NONE);
}

// Booster and lose condition names are case-sensitive: hammer and moves are refused, while Hammer
// and Moves are accepted in other tests.
TEST_F(SetupTest, LevelsThatCannotBeSetUpAreRejected) {
    struct Case {
        std::string name, source, message;
    };
    const std::string rocks = "tiles\ng g g\ng g g\ng g g\n";
    const std::vector<Case> cases = {
        {"tile code", level("tiles\ng 5 g\ng g g\ng g g\n"), "Unexpected tile state 5"},
        {"obstacle code", level(rocks + "obstacles\n. . .\n. 11 .\n. . .\n"), "Unexpected tile obstacle 11"},
        {"gem code", level(rocks + "gems\n. . .\n. . 7\n. . .\n"), "Unknown color "},
        {"booster name", level("booster_3 hammer\n" + rocks), "Unexpected booster: hammer"},
        {"lose condition", level(rocks, "magic", "moves"), "Unsupported lose condition: moves"},
        {"potions without block", level(rocks, "elixir"), "A level in the elixir mode needs a POTIONS block"},
        {"no playable colour",
         header("mode magic\nloseCondition Moves\n" + rocks, 3, 3, "pink"),
         "The level's colours name no playable colour, so the cell (0, 0) cannot take a random piece"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused load can stop partway, so each case starts from a fresh model.
        newModel();
        try {
            load(c.source);
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

} // namespace
} // namespace zarrow::testing
