// The puzzle book in a real window, played with the display's mouse through SDL: a piece dragged onto its neighbour
// swaps with it, in landscape and with the window turned to portrait, where the layout stands a quarter turn round;
// Pavina's first level won by drags flies its piece into the picture, and the next start still holds it.
#include "LevelWindowFixture.h"
#include "support/PuzzleBook.h"
#include "support/ZarrowTestAccess.h"

#include "logic/LogicFacade.h"
#include "platform/display/TextField.h"
#include "ui/Puzzle/PuzzleImage.h"
#include "ui/Puzzle/PuzzleScreen.h"
#include "ui/Puzzle/PuzzleSlot.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "progress/PuzzleVO.h"
#include "ui/DualScreenHelper.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class BookWindowTest : public LevelWindowFixture {
protected:
    // The middle of the piece that lies at the position, in the window's pixels.
    static std::string pieceAt(PuzzleImage& board, int32_t position) {
        for (const auto& slot : board.slots()) {
            if (!slot->enabled() || slot->idCurrent() != position) continue;
            const auto r = slot->ui()->getBounds(platform::DisplayEngine::current()->stage().get());
            return at(r.x + r.width / 2, r.y + r.height / 2);
        }
        ADD_FAILURE() << "no piece at " << position;
        return "0 0";
    }
};

} // namespace

TEST_F(BookWindowTest, MouseDragsSwapPuzzlePiecesInBothOrientations) {
    if (const std::string why = openWindow(); !why.empty()) GTEST_SKIP() << why;
    platform::SdlWindow* window = &this->window();
    {
        Main main(window->nativeStage(), [] {});
        // The start menu was passed before: the map mode opens on the map.
        UIFacade::setShowPreMapMenu(true);
        Zarrow& z = Zarrow::i();
        ASSERT_TRUE(pumpUntil(*window, [&] { return mapShown(); }, 900));
        // Every piece there, two pairs swapped: positions 0 and 1, 10 and 11.
        ZarrowTestAccess::setBook(z, "Pavina");
        ZarrowTestAccess::setPlayerProgress(z, puzzleBook());
        z.playerIO()->setPuzzleUpdate("Pavina", "Puzzle01", 3, 4, 0, "1,0,2,3,4,5,6,7,8,9,11,10", nullptr);
        auto screen = PuzzleScreen::open(12, [] {}, true, 1);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(pumpUntil(*window, [&] { return screen->board() != nullptr; }, 600));
        PuzzleImage& board = *screen->board();
        aim(*window);
        if (HasFatalFailure()) return;

        drag(pieceAt(board, 0), pieceAt(board, 1), 4);
        pump(*window, 4);
        ASSERT_TRUE(pumpUntil(*window, [&] { return !board.swapping(); }, 120));
        EXPECT_EQ(board.slotOf(0)->idCurrent(), 0) << "the two pieces swapped";
        EXPECT_EQ(board.slotOf(1)->idCurrent(), 1);
        EXPECT_EQ(screen->caption()->text(), "Solve the puzzle");

        ASSERT_TRUE(resize(400, 711)) << "the window turned to portrait";
        EXPECT_NE(screen->layout()->rotation(), 0);
        drag(pieceAt(board, 10), pieceAt(board, 11), 4);
        pump(*window, 4);
        ASSERT_TRUE(pumpUntil(*window, [&] { return !board.swapping(); }, 120));
        EXPECT_EQ(board.slotOf(10)->idCurrent(), 10) << "swapped across the turned layout";
        EXPECT_EQ(board.slotOf(11)->idCurrent(), 11);
        EXPECT_TRUE(board.solved());
        EXPECT_EQ(screen->caption()->text(), "Congratulations");
        Zarrow::i().dispose();
    }
}

// As --book Pavina --level 1 opens it: the start menu's Play, Pavina's map, its first level played by drags to its
// end (a score of three stars given, so that the greedy drags need only reach the goal); Continue flies the level's
// piece into its picture, whose Continue leads to the map. After a restart the puzzle, opened as the index opens it,
// holds that piece where it landed.
TEST_F(BookWindowTest, PavinaLevelOneWonByTheMouseAddsItsPieceWhichTheNextStartKeeps) {
    if (const std::string why = openWindow(); !why.empty()) GTEST_SKIP() << why;
    platform::SdlWindow* window = &this->window();
    std::vector<int32_t> landed;
    {
        Main main(window->nativeStage(), [] {});
        Zarrow& z = Zarrow::i();
        PreMapMenuScreen* menu = nullptr;
        ASSERT_TRUE(pumpUntil(*window, [&] {
            menu = z.uiFacade() ? z.uiFacade()->preMapMenu() : nullptr;
            return menu && menu->layout() && !z.isLoadingScreen();
        }, 900));
        aim(*window);
        if (HasFatalFailure()) return;
        clickAt(*menu->playBtn());
        ASSERT_TRUE(pumpUntil(*window, [&] { return mapShown() && z.uiFacade()->mapScreen(); }, 900));
        z.displayMap(false, Zarrow::BOOK_PAVINA, 0);
        ASSERT_TRUE(pumpUntil(*window, [&] { return mapShown() && z.book() == Zarrow::BOOK_PAVINA; }, 900));
        openLevel(*window, 1);
        if (HasFatalFailure()) return;
        ZarrowLevel& level = *z.zarrowLevel();
        ControllerManager& controller = *level.controller();
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.controllerActive(); }, 900));
        level.model()->scoreManager().addScore(30000);
        for (int32_t move = 1; !controller.gameFinished(); ++move) {
            ASSERT_LT(move, 80) << "the level ends within its moves";
            playMove(*window, level, move);
            if (HasFatalFailure()) return;
        }
        EndGameVisualizer& end = *level.view()->endGamevisualizer();
        ASSERT_TRUE(pumpUntil(*window, [&] { return end.winLevelView() && end.visualPriceManager()->landed(); }, 3000))
            << "won";
        clickAt(*end.winLevelView()->helper()->get("BackToMapBtn"));
        PuzzleScreen* puzzle = nullptr;
        ASSERT_TRUE(pumpUntil(*window, [&] {
            puzzle = PuzzleScreen::current();
            return puzzle && puzzle->flightEnded();
        }, 3000)) << "the level's piece flies into its picture";
        EXPECT_EQ(puzzle->caption()->text(), "1/12 pieces found");
        landed = puzzle->record()->board();
        clickAt(*puzzle->closeButton());
        ASSERT_TRUE(pumpUntil(*window, [&] { return mapShown() && z.uiFacade()->mapScreen(); }, 3000))
            << "the puzzle's Continue leads to the map";
        Zarrow::i().dispose();
    }
    {
        Main main(window->nativeStage(), [] {});
        Zarrow& z = Zarrow::i();
        ASSERT_TRUE(pumpUntil(*window, [&] { return mapShown(); }, 900));
        z.displayMap(false, Zarrow::BOOK_PAVINA, 0);
        ASSERT_TRUE(pumpUntil(*window, [&] { return mapShown() && z.book() == Zarrow::BOOK_PAVINA && z.playerProgress(); }, 900));
        auto again = PuzzleScreen::open(1, [] {}, true, 1);
        ASSERT_NE(again, nullptr);
        ASSERT_TRUE(pumpUntil(*window, [&] { return again->board() != nullptr; }, 600));
        EXPECT_EQ(again->record()->board(), landed) << "the piece where it landed";
        EXPECT_EQ(again->caption()->text(), "1/12 pieces found");
        Zarrow::i().dispose();
    }
}

} // namespace zarrow::test
