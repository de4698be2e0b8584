// The second book as a player opens it from the first: its map, then its first level with its own lesson and the
// whole board in the window, clear of the top bar, in a wide and in an upright window; a win adds the first piece
// of the book's first picture, which the account keeps.
#include "LevelFixture.h"

#include "logic/LogicFacade.h"
#include "progress/PuzzleVO.h"
#include "ui/Puzzle/PuzzleScreen.h"

#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class SecondBookTest : public LevelFixture {
protected:
    // Pavina's map as the book selection opens it, with the book's level offset from the game server's list.
    void openSecondBook(OffscreenRun& run) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        Zarrow::i().displayMap(false, Zarrow::BOOK_PAVINA, 87);
        ASSERT_TRUE(run.runUntil(onMap, 10));
        ASSERT_EQ(Zarrow::i().book(), Zarrow::BOOK_PAVINA);
    }
};

TEST_F(SecondBookTest, ItsFirstLevelShowsItsLessonAndItsWholeBoardBelowTheTopBar) {
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{640, 1136}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        {
            OffscreenRun run(width, height);
            ASSERT_NO_FATAL_FAILURE(openSecondBook(run));
            ASSERT_NO_FATAL_FAILURE(startPlay(run, 1));
            ZarrowLevel& level = *Zarrow::i().zarrowLevel();
            EXPECT_NE(level.levelData().file().find("/Books/Pavina/levels/level001.bel"), std::string::npos);
            ASSERT_TRUE(level.levelData().country());
            EXPECT_EQ(level.levelData().country()->id(), "Hollisar");

            // Vellumar's lessons are behind the player; Pavina's first one shows on its own gems.
            ASSERT_TRUE(run.runUntil([] { return view().tutorials() && view().tutorials()->displayingTutorial(); }, 8));
            EXPECT_EQ(view().tutorials()->id(), "pavinaSwapTutorial");

            const platform::Stage& stage = *platform::DisplayEngine::current()->stage();
            const platform::Rectangle bar =
                LayoutParts::find(view().gui()->hud().ui().get(), "topBar")->getBounds(&stage);
            const platform::Container& board = view().layers()->board();
            const GameBoard& model = level.model()->board();
            int32_t cells = 0;
            for (int32_t x = 0; x < model.boardWidth(); ++x)
                for (int32_t y = 0; y < model.boardHeight(); ++y) {
                    const BoardTile* tile = model.tileAt(x, y);
                    if (!tile || tile->state()->kind() == TileStateKind::Background) continue;
                    ++cells;
                    // A tile's centre lies on its grid point.
                    const double left = board.x() + x * Camera::TILE_WIDTH - Camera::TILE_WIDTH / 2.0;
                    const double top = board.y() + y * Camera::TILE_HEIGHT - Camera::TILE_HEIGHT / 2.0;
                    EXPECT_GE(left, 0) << x << "," << y;
                    EXPECT_LE(left + Camera::TILE_WIDTH, width) << x << "," << y;
                    // The bar's bounds take in its lower trim and hanging parts, which may pass over the frame.
                    EXPECT_GE(top, bar.y + bar.height - Camera::TILE_HEIGHT / 8.0) << x << "," << y;
                    EXPECT_LE(top + Camera::TILE_HEIGHT, height) << x << "," << y;
                }
            EXPECT_EQ(cells, 42) << "seven columns of six rows";
        }
        resetGame();
        SetUp();
    }
}

TEST_F(SecondBookTest, AWonLevelFliesInThePicturesFirstPieceAndTheAccountKeepsIt) {
    OffscreenRun run;
    ASSERT_NO_FATAL_FAILURE(openSecondBook(run));
    ASSERT_NO_FATAL_FAILURE(startPlay(run, 1));
    ASSERT_NO_FATAL_FAILURE(winWithThreeStars(run));
    backKey();

    ASSERT_TRUE(run.runUntil([] { return PuzzleScreen::current() && PuzzleScreen::current()->flightEnded(); }, 15));
    PuzzleScreen& puzzle = *PuzzleScreen::current();
    EXPECT_EQ(puzzle.prompt(), nullptr) << "the shipped picture, without a connection";
    ASSERT_TRUE(puzzle.record());
    EXPECT_EQ(puzzle.record()->id(), "Puzzle01");
    EXPECT_EQ(puzzle.record()->total(), 12);
    EXPECT_EQ(puzzle.record()->countPiecesFound(), 1);
    backKey();
    ASSERT_TRUE(run.runUntil(onMap, 10));

    std::string saved;
    Zarrow::i().playerIO()->getPuzzles(Zarrow::BOOK_PAVINA, [&](const platform::ObjectValue& puzzles) {
        for (const auto& entry : puzzles)
            if (entry.value("id", std::string()) == "Puzzle01") saved = entry.value("data", std::string());
    });
    int32_t pieces = 0, entries = 0;
    for (size_t at = 0; at <= saved.size(); ++entries) {
        const size_t end = std::min(saved.find(',', at), saved.size());
        pieces += saved.substr(at, end - at) != "-1";
        at = end + 1;
    }
    EXPECT_EQ(entries, 12) << saved;
    EXPECT_EQ(pieces, 1) << saved;
}

} // namespace
} // namespace zarrow::test
