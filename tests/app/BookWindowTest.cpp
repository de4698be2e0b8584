// A picture puzzle in a real window: the display's mouse, through SDL, drags a piece onto its neighbour and the two
// swap, in landscape and with the window turned to portrait, where the layout stands a quarter turn round; the swap
// that makes the picture whole congratulates.
#include "WindowFixture.h"
#include "support/PuzzleBook.h"
#include "support/ZarrowTestAccess.h"

#include "logic/LogicFacade.h"
#include "platform/display/TextField.h"
#include "ui/Puzzle/PuzzleImage.h"
#include "ui/Puzzle/PuzzleScreen.h"
#include "ui/Puzzle/PuzzleSlot.h"
#include "ui/UIFacade.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class BookWindowTest : public WindowFixture {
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

} // namespace zarrow::test
