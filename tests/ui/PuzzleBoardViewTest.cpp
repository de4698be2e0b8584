// The picture-puzzle board on the stage: the pieces cut from the picture, where they are shown, swipes that swap
// neighbours once every piece is there, greying of misplaced pieces, completion, and what is saved.
#include "UiFixture.h"

#include "foundation/Assets.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/object/Xml.h"
#include "progress/PuzzleVO.h"
#include "ui/Puzzle/PuzzleEvent.h"
#include "ui/Puzzle/PuzzleImage.h"
#include "ui/Puzzle/PuzzleSlot.h"

#include <gtest/gtest.h>

using namespace zarrow;
using namespace zarrow::test;

namespace {

constexpr double BOARD_X = 300, BOARD_Y = 140, PIECE = 120;

// A 480 × 360 picture whose every piece is one colour: piece id k is (k + 1) × 20 in red.
platform::Bitmap picture() {
    platform::Bitmap bitmap(480, 360);
    for (int32_t y = 0; y < 360; ++y)
        for (int32_t x = 0; x < 480; ++x) {
            const int32_t id = (y / 120) * 4 + x / 120;
            bitmap.setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>((id + 1) * 20) << 16);
        }
    return bitmap;
}

class PuzzleBoardView : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        holder = std::make_shared<platform::Container>();
        holder->setPosition(BOARD_X, BOARD_Y);
        Zarrow::i().uiHolder()->addChild(holder);
        const auto doc = platform::XmlDocument::parse(R"(<puzzle id="P" rows="3" cols="4" enabled="0"/>)", "p");
        record = PuzzleVO::fromXML(doc.root());
    }
    void TearDown() override {
        if (board) board->dispose();
        board.reset();
        UiFixture::TearDown();
    }
    void make(std::vector<int32_t> layout) {
        record->setBoard(std::move(layout));
        board = std::make_shared<PuzzleImage>(holder, picture(), record);
        completions = 0;
        board->addEventListener(PuzzleEvent::CHECK_PUZZLE_COMPLETED, completed);
    }
    // A drag from the middle of the piece at (col, row) by (dx, dy), as the mouse sends it.
    void swipe(int32_t col, int32_t row, double dx, double dy) {
        const double x = BOARD_X + col * PIECE + PIECE / 2, y = BOARD_Y + row * PIECE + PIECE / 2;
        m_native->touch(0, platform::TouchPhase::Began, x, y);
        m_native->touch(0, platform::TouchPhase::Moved, x + dx / 2, y + dy / 2);
        m_native->touch(0, platform::TouchPhase::Ended, x + dx, y + dy);
    }
    // The piece that lies at (col, row) now.
    int32_t at(int32_t col, int32_t row) const {
        for (const auto& slot : board->slots())
            if (slot->enabled() && slot->col() == col && slot->row() == row) return slot->idOriginal();
        return -1;
    }
    static std::vector<int32_t> solved() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}; }
    // Every piece there, the last two swapped: swipes work.
    static std::vector<int32_t> full() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10}; }

    std::shared_ptr<platform::Container> holder;
    std::shared_ptr<PuzzleVO> record;
    std::shared_ptr<PuzzleImage> board;
    int completions = 0;
    platform::EventListener completed{[this](platform::Event&) { ++completions; }};
};

} // namespace

TEST_F(PuzzleBoardView, TwelvePiecesAreCutAndOnlyTheBoardsPiecesShow) {
    make({-1, -1, -1, -1, -1, 5, -1, -1, -1, -1, -1, 2});
    ASSERT_EQ(board->slots().size(), 12u);
    for (int32_t id = 0; id < 12; ++id) {
        const auto texture = Assets::getTexture("puzzleSlot" + std::to_string(id));
        ASSERT_TRUE(texture) << id;
        ASSERT_TRUE(texture->bitmap());
        EXPECT_EQ(texture->bitmap()->getPixel32(60, 60) >> 16 & 0xFF, static_cast<uint32_t>((id + 1) * 20))
            << "piece " << id << " is cut from row " << id / 4 << ", column " << id % 4;
    }
    EXPECT_EQ(at(1, 1), 5);
    EXPECT_EQ(at(3, 2), 2) << "piece 2 lies where the board puts it";
    int shown = 0;
    for (const auto& slot : board->slots()) shown += slot->enabled() && slot->ui()->visible();
    EXPECT_EQ(shown, 2);
    swipe(1, 1, 60, 0);
    runFor(1);
    EXPECT_EQ(at(1, 1), 5) << "no swap while pieces are missing";
    board->dispose();
    for (int32_t id = 0; id < 12; ++id) EXPECT_FALSE(Assets::getTexture("puzzleSlot" + std::to_string(id)));
}

// The direction of a swipe decides the neighbour: the longer axis wins, a tie is vertical.
TEST_F(PuzzleBoardView, ASwipeSwapsThePieceWithTheNeighbourItPointsAt) {
    struct Case {
        const char* what;
        double dx, dy;
        int32_t col, row; // where piece 5 ends
    };
    const Case cases[] = {
        {"right", 40, 5, 2, 1},           {"left", -40, 5, 0, 1},          {"down", 3, 30, 1, 2},
        {"up", 3, -30, 1, 0},             {"10 right 10 down: down", 10, 10, 1, 2},
        {"11 right 10 up: right", 11, -10, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(full());
        swipe(1, 1, c.dx, c.dy);
        EXPECT_TRUE(board->swapping());
        runFor(0.6);
        EXPECT_EQ(at(c.col, c.row), 5);
        EXPECT_NE(at(1, 1), 5);
        board->dispose();
    }
}

TEST_F(PuzzleBoardView, EdgesRunningSwapsAndTapsDoNothing) {
    make(full());
    swipe(0, 0, -40, 0);
    swipe(3, 2, 0, 40);
    EXPECT_FALSE(board->swapping()) << "nothing beyond the grid";
    touchAt(BOARD_X + 60, BOARD_Y + 60);
    EXPECT_FALSE(board->swapping()) << "a tap is no swipe";
    swipe(0, 0, 40, 0);
    swipe(2, 2, 40, 0);
    runFor(0.6);
    EXPECT_EQ(at(1, 0), 0);
    EXPECT_EQ(at(2, 2), 11) << "the swipe during the first swap was dropped";
}

TEST_F(PuzzleBoardView, TheLastSwapHomeReportsOnceAndGreyingFollowsEachPiece) {
    make({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    board->setGreyScale(true);
    auto slot = [this](int32_t id) { return board->slotOf(id); };
    EXPECT_TRUE(slot(0)->image()->filter()) << "misplaced: grey";
    EXPECT_FALSE(slot(2)->image()->filter());
    swipe(1, 0, 0, 40);
    runFor(0.6);
    EXPECT_TRUE(slot(0)->image()->filter()) << "still misplaced";
    EXPECT_TRUE(slot(5)->image()->filter()) << "moved off its place";
    swipe(1, 1, 0, -40);
    runFor(0.6);
    EXPECT_EQ(completions, 0);
    swipe(0, 0, 40, 0);
    runFor(0.6);
    EXPECT_EQ(completions, 1);
    for (const auto& s : board->slots()) EXPECT_FALSE(s->image()->filter()) << s->idOriginal();
}

TEST_F(PuzzleBoardView, SavingTakesTheArrangementOnlyWhenEveryPieceIsThere) {
    // A missing piece: the record's board, with the landed new piece, goes as it is.
    make({-1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_EQ(PuzzleVO::boardText(record->board()), "-1,0,2,3,4,5,6,7,8,9,10,11");
    board->dispose();
    // Every piece there: a swap under way saves the places from before it.
    make({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    swipe(0, 0, 40, 0);
    board->saveProgress(nullptr);
    EXPECT_EQ(PuzzleVO::boardText(record->board()), "1,0,2,3,4,5,6,7,8,9,10,11");
    runFor(0.6);
    board->saveProgress(nullptr);
    EXPECT_TRUE(record->isCompleted());
}

TEST_F(PuzzleBoardView, AWholePictureTakesNoSwipes) {
    make({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    swipe(0, 0, 40, 0);
    runFor(0.6);
    ASSERT_EQ(completions, 1);
    swipe(0, 0, 40, 0);
    EXPECT_FALSE(board->swapping());
    runFor(0.6);
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(1, 0), 1) << "the solved picture stays whole";
    board->dispose();
    make(solved());
    swipe(2, 1, 0, 40);
    EXPECT_FALSE(board->swapping()) << "a board solved when it was built";
}
