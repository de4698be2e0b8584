/*
 * Runs the falling, sliding and refilling of pieces, first one manager at a time and then through
 * the model, which combines them. The tests compare the recorded trajectories, the resulting board
 * and the number of random draws, because an extra or a missing draw would shift the random
 * choices that follow. Small grids pin down single rules about holes, blocks, windows and spawn
 * cells. The last test lets whole cascades run to rest and compares the board's count of free
 * cells with a fresh one.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/FallCommand.h"
#include "gameplay/core/Model/Commands/FillCommand.h"
#include "gameplay/core/Model/Fall/FillManager.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

using Points = std::vector<GridPoint>;

class FallTest : public ::testing::Test {
protected:
    // The manager is handed only a command list to append to. The board it works on is the one the
    // fixture currently holds.
    ModelCommandList vertical() {
        ModelCommandList commands;
        FallManager::performFallVertical(commands);
        return commands;
    }
    ModelCommandList sideways() {
        ModelCommandList commands;
        FallManager::performFallSideways(commands);
        return commands;
    }
    // Returns the first path of the fall, or of the fill if there is no fall, so the list must
    // contain one of the two. The reference points into the command: with a temporary list, as in
    // only(sideways()), use it within the same expression.
    static const FallTrajectory& only(const ModelCommandList& commands) {
        if (const auto* fall = nth<FallCommand>(commands)) return fall->pieceTrajectories().at(0);
        return nth<FillCommand>(commands)->pieceTrajectories().at(0);
    }
    BoardFixture f;
};

TEST_F(FallTest, APieceFallsThroughHolesInOneMove) {
    f.build(".r\n"
            "P-\n"
            "#-\n"
            ".g");
    const int32_t id = f.piece(0, 0)->id();
    const ModelCommandList commands = vertical();
    ASSERT_EQ(names(commands), (std::vector<std::string>{FallCommand::NAME}));
    const FallTrajectory& path = nth<FallCommand>(commands)->pieceTrajectories().at(0);
    EXPECT_EQ(path.pieceId(), id);
    // The prize cell at (0, 1) is passed over and does not appear in the path. It is a single
    // move, hence the single draw below.
    EXPECT_EQ(path.trajectory(), (Points{{0, 0}, {0, 2}}));
    // A piece that was already on the board has no row to fade in at, which -1 stands for; spawned
    // pieces have 0 in the fill tests.
    EXPECT_EQ(path.fadeInRow(), -1);
    EXPECT_EQ(path.pieceVO().yPosition(), 0); // described where it started
    EXPECT_EQ(f.draws(), 1u);
}

TEST_F(FallTest, NothingMovesOntoATakenCellOrIntoObstacles) {
    for (const char* grid : {".r\nx-\n.g",    // below the hole the first playable cell is taken
                             ".r\n|-\n.-",    // a pipe stops the fall
                             ".r\ncg\n.-",    // nothing falls into a cage, and its piece never falls
                             ".r\nB-\n.-",    // nor through a block
                             ".r\n.g\n.b"}) { // the column is full
        f.newModel();
        f.build(grid);
        const std::string before = f.render();
        EXPECT_TRUE(vertical().empty()) << grid;
        EXPECT_EQ(f.render(), before);
        // A piece that cannot move must not use up a random number.
        EXPECT_EQ(f.draws(), 0u);
    }
}

TEST_F(FallTest, ThreePiecesAboveTwoFreeCellsEachMoveTwice) {
    f.build(".r\n"
            ".g\n"
            ".b\n"
            ".-\n"
            ".-");
    const ModelCommandList commands = vertical();
    const auto& paths = nth<FallCommand>(commands)->pieceTrajectories();
    ASSERT_EQ(paths.size(), 3u);
    // Starting from the bottom frees the cell that the piece above needs: blue goes from row 2 to
    // 4, then green from 1 to 3, then red from 0 to 2. Three pieces with two moves each make the 6
    // draws.
    EXPECT_EQ(paths[0].trajectory(), (Points{{0, 2}, {0, 3}, {0, 4}})); // the lowest starts first
    EXPECT_EQ(paths[1].trajectory(), (Points{{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(paths[2].trajectory(), (Points{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(f.draws(), 6u);
}

TEST_F(FallTest, TheWindowBoundsTheFallUnlessInPetMode) {
    const char* grid = ".r\n.-\n.g\n.-\n.-";
    f.build(grid);
    // The window holds rows 2 and 3. Green falls from 2 to 3 but not on to the free row 4, and
    // red, above the window, stays where it is.
    f.window.window = Bounds(0, 2, 1, 4);
    vertical();
    EXPECT_EQ(f.render(), ".r\n.-\n.-\n.g\n.-\n");

    f.newModel();
    f.build(grid);
    f.window.window = Bounds(0, 2, 1, 4);
    // In pet mode red enters the window from above and lands on row 2, while the lower bound still
    // keeps green on row 3. The switch is static, so it is turned off by hand right after the
    // call.
    FallManager::petMode = true;
    vertical();
    FallManager::petMode = false;
    EXPECT_EQ(f.render(), ".-\n.-\n.r\n.g\n.-\n");
}

TEST_F(FallTest, DiagonalSlidesDrawForEveryMove) {
    f.build(".- .r .-\n"
            ".- M- .-\n"
            ".b .- .g");
    // Both (0, 1) and (2, 1) are open to the red piece. A draw of 0.49 takes the left one and 0.5,
    // in the second half of the test, the right one.
    Random::i().scriptForTests({0.49});
    EXPECT_TRUE(vertical().empty());
    const ModelCommandList left = sideways();
    // From (0, 1) the cell straight below is taken, so the piece slides on within the same pass to
    // (1, 2).
    EXPECT_EQ(only(left).trajectory(), (Points{{1, 0}, {0, 1}, {1, 2}}));
    EXPECT_EQ(f.draws(), 2u); // the second move had one candidate and still drew

    f.newModel();
    f.build(".- .r .-\n"
            ".- M- .-\n"
            ".b .g .c");
    Random::i().scriptForTests({0.5});
    EXPECT_EQ(only(sideways()).trajectory(), (Points{{1, 0}, {2, 1}}));
}

TEST_F(FallTest, ASlidPieceWaitsForTheNextPassToFallStraight) {
    f.build(".- .r\n"
            ".- M-\n"
            ".- #b");
    // Here the cell below (0, 1) is free, and the slide ends there. The straight step to (0, 2)
    // belongs to the next sideways pass, and a third finds nothing to move.
    EXPECT_EQ(only(sideways()).trajectory(), (Points{{1, 0}, {0, 1}}));
    EXPECT_EQ(only(sideways()).trajectory(), (Points{{0, 1}, {0, 2}}));
    EXPECT_TRUE(sideways().empty());
}

// Boards of up to 64 columns and wider ones look for landing columns in two ways; both keep the record's order
// (x ascending in a row) and reach the last column.
TEST_F(FallTest, WideBoardsFallAndSlideUpToTheirLastColumn) {
    for (const int32_t width : {64, 70}) {
        // Builds one grid row of the given width: free cells everywhere except at the listed
        // columns.
        auto row = [width](const std::vector<std::pair<int32_t, const char*>>& cells) {
            std::vector<std::string> tokens(static_cast<size_t>(width), ".-");
            for (const auto& [x, token] : cells) tokens[static_cast<size_t>(x)] = token;
            std::string line;
            for (const std::string& token : tokens) line += token + " ";
            return line + "\n";
        };
        const int32_t last = width - 1;
        f.newModel();
        f.build(row({{0, ".r"}, {1, ".g"}, {last, ".b"}}) + row({}));
        const ModelCommandList down = vertical();
        std::vector<Points> paths;
        for (const FallTrajectory& path : nth<FallCommand>(down)->pieceTrajectories()) paths.push_back(path.trajectory());
        EXPECT_EQ(paths, (std::vector<Points>{{{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{last, 0}, {last, 1}}})) << width;

        f.newModel();
        f.build(row({{last, ".r"}}) + row({{last, "M-"}}));
        // To the right of the last column there is nothing, so the left diagonal is the only way
        // and no scripted draw is needed.
        EXPECT_EQ(only(sideways()).trajectory(), (Points{{last, 0}, {last - 1, 1}})) << width;
    }
}

class FillTest : public FallTest {
protected:
    ModelCommandList fill() {
        ModelCommandList commands;
        FillManager::performFillProcess(commands);
        return commands;
    }
};

TEST_F(FillTest, AColumnHangingFromTheTopFillsFromAboveInTurn) {
    f.build(".-\n"
            ".-\n"
            ".-");
    // With red as the only colour the rendering is the same whatever the draws return.
    JewelColor::setRandomColors({"red"});
    const ModelCommandList commands = fill();
    const auto& paths = nth<FillCommand>(commands)->pieceTrajectories();
    ASSERT_EQ(paths.size(), 3u);
    // New pieces queue above the board at rows -1, -2 and -3 and each enters at (0, 0). That entry
    // draws nothing: the first piece draws for its pick, its colour and the two moves to row 2,
    // which makes 4.
    EXPECT_EQ(paths[0].trajectory(), (Points{{0, -1}, {0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(paths[1].trajectory(), (Points{{0, -2}, {0, 0}, {0, 1}}));
    EXPECT_EQ(paths[2].trajectory(), (Points{{0, -3}, {0, 0}}));
    for (const FallTrajectory& p : paths) {
        EXPECT_EQ(p.fadeInRow(), 0);
        EXPECT_EQ(p.pieceVO().yPosition(), 0); // made at the spawn cell
        EXPECT_EQ(p.pieceVO().jewelColor(), "red");
    }
    EXPECT_EQ(paths[0].pieceId() + 1, paths[1].pieceId());
    // Per piece a pick, a colour and its moves (4, 3, 2), then one pick that finds the cell full.
    EXPECT_EQ(f.draws(), 10u);
    EXPECT_EQ(f.render(), ".r\n.r\n.r\n");
}

TEST_F(FillTest, WhichFreeCellsSpawn) {
    struct Case {
        const char* name;
        const char* grid;
        bool spawns;
    };
    // A free cell spawns only if nothing above can feed it. In the two prize cases row 0 is
    // playable both times; a playable cell in row 1 prevents the spawn, while prizes from row 1
    // down to the free cell allow it. Among the flooded cells, the source pipe is the one that
    // lets a piece spawn.
    const Case cases[] = {
        {"under a cage", "cr\n.-", true},
        {"under a hole", ".r\nx-\n.-", true},
        {"under a block", ".r\nB-\n.-", true},
        {"under a prize with a playable cell above it", ".g\n.r\nP-\n.-", false},
        {"under a prize hanging from the row under the top", ".g\nP-\nP-\n.-", true},
        {"under a flooded prize", ".g\nF-\n.-", false},
        {"under a flooded potion", ".g\nf-\n.-", false},
        {"under a flooded chest", ".g\nt-\n.-", false},
        {"under a pipe with a playable cell above", ".g\n.r\n|-\n.-", false},
        {"under a flooded source pipe", ".g\ns-\n.-", true},
        {"under an open cell", ".g\n.-\n#-", false},
        {"a full window", ".g\n.b", false},
    };
    for (const Case& c : cases) {
        f.newModel();
        f.build(c.grid);
        // No fall runs first, so the pieces in the upper rows are still where the grid puts them
        // when the spawn cells are chosen.
        const ModelCommandList commands = fill();
        EXPECT_EQ(!commands.empty(), c.spawns) << c.name;
        ModelCommandList again;
        EXPECT_EQ(FillManager::performFillProcess(again), false) << c.name; // every spawn cell was filled
    }
}

TEST_F(FillTest, InPetModeTheTopRowSpawnsOnlyUnderTheBoardsTopOrASpawner) {
    f.build(".g\n.-\n.-");
    // The window starts at row 1, below the green piece in row 0. In pet mode that piece can still
    // come down, so nothing spawns; otherwise the window's top row is filled. The first call
    // changes nothing, so the same board serves for both.
    f.window.window = Bounds(0, 1, 1, 3);
    FallManager::petMode = true;
    EXPECT_TRUE(fill().empty());
    FallManager::petMode = false;
    EXPECT_FALSE(fill().empty());

    f.newModel();
    f.build("x-\n.-\n.-");
    f.window.window = Bounds(0, 1, 1, 3);
    FallManager::petMode = true;
    EXPECT_FALSE(fill().empty());
    FallManager::petMode = false;
}

TEST_F(FillTest, ANewPieceNeverSlides) {
    f.build(".- F-\n"
            ".g .-");
    // The free cell (1, 1) lies under a flooded prize and cannot spawn. The new piece could slide
    // there from (0, 0), but the fill ends at (0, 0) and the move is left to the sideways pass.
    const ModelCommandList commands = fill();
    EXPECT_EQ(only(commands).trajectory(), (Points{{0, -1}, {0, 0}}));
    EXPECT_EQ(only(sideways()).trajectory(), (Points{{0, 0}, {1, 1}}));
}

TEST_F(FillTest, PetsTakeNoColourValue) {
    f.build(".-");
    f.controller.petsMode.spawning = true;
    const ModelCommandList commands = fill();
    BoardPiece* pet = f.piece(0, 0);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->type(), &JewelType::PET);
    EXPECT_EQ(pet->color(), &JewelColor::PET);
    EXPECT_FALSE(pet->matches());
    EXPECT_EQ(f.controller.petsMode.spawned, (std::vector<int32_t>{pet->id()}));
    EXPECT_EQ(f.draws(), 2u); // two picks, no colour
}

TEST_F(FillTest, AFallCallRefillsOnlyWhenNothingFell) {
    f.build(".r .g\n"
            ".- .b");
    ModelCommandList first;
    // One call either lets pieces fall or refills: red drops to (0, 1) first, and the gap it
    // leaves at (0, 0) is filled by the next call. Callers repeat until the result is false.
    EXPECT_TRUE(f.model().makePiecesFall(first));
    EXPECT_EQ(names(first), (std::vector<std::string>{FallCommand::NAME}));
    ModelCommandList second;
    EXPECT_TRUE(f.model().makePiecesFall(second));
    EXPECT_EQ(names(second), (std::vector<std::string>{FillCommand::NAME}));
    ModelCommandList third;
    EXPECT_FALSE(f.model().makePiecesFall(third));
    EXPECT_TRUE(third.empty());
}

TEST_F(FillTest, SidewaysPassesRepeatWhileTheyMoveSomething) {
    // Under the pipe only a slide can reach the free cell.
    f.build(".g .b .-\n"
            ".y .c .-\n"
            ".c .r .-\n"
            ".v |- .-\n"
            ".b .- .-");
    f.window.window = Bounds(0, 1, 3, 5);
    ModelCommandList commands;
    EXPECT_TRUE(f.model().makePiecesFall(commands));
    // The refill comes first (nothing fell straight), then sideways passes until one moves nothing.
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0]->name(), FillCommand::NAME);
    for (size_t i = 1; i < commands.size(); ++i) EXPECT_EQ(commands[i]->name(), FallCommand::NAME);
    // Once column 2 is filled, (0, 3) and (2, 3) both lie diagonally above this cell. The violet
    // piece from the left is the one expected here.
    EXPECT_EQ(f.piece(1, 4)->color(), &JewelColor::VIOLET);
    ModelCommandList after;
    EXPECT_FALSE(FallManager::performFallSideways(after));
}

} // namespace
} // namespace zarrow::testing

namespace zarrow::testing {
namespace {

// Many cascades run to rest: afterwards the board is full, and its count of free cells agrees.
TEST(Cascades, EndWithAFullBoard) {
    BoardFixture f;
    std::string grid;
    // Column 3 consists of holes, which hold no pieces, so each row has five playable cells.
    for (int32_t y = 0; y < 6; ++y) grid += "#- .- .- x- .- .-\n";
    f.build(grid);
    JewelColor::setRandomColors({"red", "yellow", "cyan", "green"});
    auto settle = [&] {
        // The limit turns a board that never comes to rest into a failed test instead of an
        // endless loop.
        for (int pass = 0; pass < 200; ++pass) {
            f.nextFrame();
            ModelCommandList commands;
            const bool matched = f.model().processBoard(commands);
            // The fall stands first in the condition so that it runs on every pass. With matched
            // tested first, a pass with a match would skip it. Rest means that neither happened.
            if (!f.model().makePiecesFall(commands) && !matched) return true;
        }
        return false;
    };
    // The free cells counted anew; the board's count of each column must agree.
    auto recount = [&] {
        int32_t free = 0;
        for (int32_t x = 0; x < 6; ++x) {
            int32_t column = 0;
            for (int32_t y = 0; y < 6; ++y)
                if (f.tile(x, y)->isPlayable() && !f.piece(x, y)) ++column;
            // An EXPECT and not an ASSERT, because a fatal assertion needs a function that returns
            // nothing and this lambda returns the total.
            EXPECT_EQ(f.board().freeCellsInColumn(x), column) << "column " << x;
            free += column;
        }
        return free;
    };
    ASSERT_TRUE(settle());
    for (int round = 0; round < 60; ++round) {
        // Steps through the columns and replaces 3, the column of holes, with 4: rounds 0 to 5
        // give 0, 5, 4, 4, 2, 1. Row y goes up to 3, so that y + 2 is still on the board. Copying
        // the colour down makes three alike in a column.
        const int32_t x = (round * 5) % 6 == 3 ? 4 : (round * 5) % 6;
        const int32_t y = round % 4;
        const JewelColor* colour = f.piece(x, y)->color();
        f.piece(x, y + 1)->setColor(colour);
        f.piece(x, y + 2)->setColor(colour);
        ASSERT_TRUE(settle()) << round;
        ASSERT_EQ(f.board().freeCells(), recount()) << round;
        ASSERT_EQ(recount(), 0) << round << "\n" << f.render();
        // Area and line bombs go off as their fuse would end.
        for (int32_t bx = 0; bx < 6; ++bx)
            for (int32_t by = 0; by < 6; ++by)
                if (BoardPiece* p = f.piece(bx, by); p && (p->type() == &JewelType::BOMB || p->type() == &JewelType::LINE_BOMB))
                    f.model().forcePieceMatch(p);
        // The bombs leave gaps, so the board has to settle again before its counts can be
        // compared.
        ASSERT_TRUE(settle()) << round;
        ASSERT_EQ(f.board().freeCells(), recount()) << round;
    }
}

} // namespace
} // namespace zarrow::testing
