#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/MatchRemover.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class MatchRemoverTest : public ::testing::Test {
protected:
    std::string recolour() {
        MatchRemover().removeMatches();
        return f.render();
    }
    BoardFixture f;
    Random& random = Random::i();
};

TEST_F(MatchRemoverTest, RecoloursEveryCellOfARunButTheFirst) {
    f.build(".g .r .r .r .b");
    random.scriptForTests({0.0, 0.0});
    // The second red avoids red (both row neighbours are still red); the third may take red again.
    EXPECT_EQ(recolour(), ".g .r .y .r .b\n");
    EXPECT_EQ(f.draws(), 2u);
}

TEST_F(MatchRemoverTest, CountsSkipEmptyCellsAndRestartOnAnotherColour) {
    struct Case {
        const char* before;
        const char* after;
        uint32_t draws;
    };
    for (const Case& c : {Case{".r .- .r .r .g", ".r .- .y .r .g\n", 1}, // the first red after the gap
                          Case{".r .b .r .r .g", ".r .b .r .r .g\n", 0},
                          Case{".g\n.g\n.g\n.b", ".g\n.r\n.y\n.b\n", 2}, // columns likewise
                          // Any piece on any tile counts; a bomb takes a new colour and excludes nothing.
                          Case{"#r .rA .r .g", "#r .yA .r .g\n", 2}}) {
        f.newModel();
        f.build(c.before);
        random.scriptForTests({0.0, 0.0});
        EXPECT_EQ(recolour(), c.after) << c.before;
        EXPECT_EQ(f.draws(), c.draws) << c.before;
        random.resetForTests();
    }
}

TEST_F(MatchRemoverTest, AvoidsTheColoursOfNormalNeighboursOnly) {
    JewelColor::setRandomColors({"red", "yellow", "blue", "green", "cyan"});
    f.build(".v .y .v\n"
            ".r .r .r\n"
            ".v .b .v");
    random.scriptForTests({0.0});
    EXPECT_EQ(recolour(), ".v .y .v\n.r .g .r\n.v .b .v\n"); // yellow, red and blue gathered

    f.newModel();
    f.build(".v .yA .v\n"
            ".r .r .r\n"
            ".v .p .v");
    random.scriptForTests({0.0});
    EXPECT_EQ(recolour(), ".v .yA .v\n.r .y .r\n.v .p .v\n"); // a bomb and a pet exclude nothing
}

TEST_F(MatchRemoverTest, APieceWithNoColourLeftKeepsItsOwn) {
    JewelColor::setRandomColors({"red", "blue"});
    f.build(".v .b .v\n"
            ".r .r .r\n"
            ".v .b .v");
    // The middle red has red and blue around it: it keeps red, and the value is still drawn.
    EXPECT_EQ(recolour(), ".v .b .v\n.r .r .b\n.v .b .v\n");
    EXPECT_EQ(f.draws(), 2u);
}

TEST_F(MatchRemoverTest, InitRecoloursTheParsedBoardAndReturnsTheStartRecordAlone) {
    BoardFixture g;
    g.window.window = Bounds(0, 0, 3, 1);
    Random::i().resetForTests();
    const ModelCommandList records = g.model().init(1, 4, [](GameBoard& board, InitializationCommand& record) {
        record.setStarScores({100, 200, 300});
        record.setMaxScore(400);
        record.setLoseCondition(std::make_shared<FakeMoves>(25));
        board.createBoard(3, 1);
        for (int32_t x = 0; x < 3; ++x) {
            board.createAndAddTile(x, 0).switchToState(std::make_shared<EmptyState>());
            BoardPiece& p = board.createAndAddPiece(x, 0, &JewelColor::RED);
            p.setState(std::make_shared<NormalState>(&p));
        }
    }, &g.validator, &g.window);
    ASSERT_EQ(records.size(), 1u);
    const auto* start = records[0]->as<InitializationCommand>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->level(), 4);
    EXPECT_EQ(g.model().achivementsManager()->getData("movesTotal"), 25);
    EXPECT_EQ(g.model().scoreManager().starScores(), (std::vector<int32_t>{100, 200, 300}));
    EXPECT_NE(g.piece(1, 0)->color(), &JewelColor::RED);
    EXPECT_EQ(g.draws(), 2u);
    EXPECT_EQ(g.board().processMark(), 1);
}

} // namespace
} // namespace zarrow::testing
