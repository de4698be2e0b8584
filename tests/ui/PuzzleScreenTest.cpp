// The puzzle screen after a won level and from the puzzle book's index, over the shipped packs and puzzle pictures
// with the real offline facade: its caption for each state of the board, the new piece's flight, completion, what
// its close saves and frees, and one puzzle screen at a time.
#include "BookFixture.h"

#include "foundation/Assets.h"
#include "foundation/Time.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "progress/PuzzleVO.h"
#include "ui/Book/BookIndexScreen.h"
#include "ui/Book/BookSlot.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/Puzzle/PuzzleImage.h"
#include "ui/Puzzle/PuzzleScreen.h"
#include "ui/Puzzle/PuzzleSlot.h"
#include "ui/StackScreens.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

const std::string SOLVED = "0,1,2,3,4,5,6,7,8,9,10,11";
// Every piece there, two pairs swapped.
const std::string MIXED = "1,0,2,3,4,5,6,7,8,9,11,10";

class PuzzleScreenTest : public BookFixture {
protected:
    void SetUp() override {
        BookFixture::SetUp();
        usePuzzleBook();
    }
    // The screen after a won level (book mode false) or from the index, built.
    PuzzleScreen& open(int32_t level, bool bookMode = false) {
        closes = 0;
        m_screen = PuzzleScreen::open(level, [this] { ++closes; }, bookMode, bookMode ? 1 : 0);
        runFor(0.5);
        EXPECT_NE(m_screen, nullptr);
        EXPECT_NE(m_screen->layout(), nullptr) << "built";
        return *m_screen;
    }
    std::string caption() const { return m_screen && m_screen->caption() ? m_screen->caption()->text() : "<none>"; }
    // The swipe of the piece at (col, row) to its right, as the mouse sends it.
    void swipeRight(int32_t col, int32_t row) {
        PuzzleSlot* slot = nullptr;
        for (const auto& s : m_screen->board()->slots())
            if (s->enabled() && s->col() == col && s->row() == row) slot = s.get();
        ASSERT_NE(slot, nullptr);
        const auto b = slot->ui()->getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        m_native->touch(0, platform::TouchPhase::Began, x, y);
        m_native->touch(0, platform::TouchPhase::Moved, x + 20, y);
        m_native->touch(0, platform::TouchPhase::Ended, x + 40, y);
    }
    int greyPieces() const {
        int n = 0;
        for (const auto& s : m_screen->board()->slots()) n += s->image()->filter() != nullptr;
        return n;
    }
    static bool anyPuzzleTexture() {
        for (int32_t id = 0; id < 12; ++id)
            if (Assets::getTexture(PuzzleImage::TEXTURE_PREFIX + std::to_string(id))) return true;
        return Assets::getTexture(PuzzleScreen::PICTURE_TEXTURE) || Assets::getTexture(PuzzleScreen::MESSAGE_TEXTURE) ||
               Assets::getTexture(PuzzleScreen::PIECE_TEXTURE);
    }

    void TearDown() override {
        m_screen.reset();
        BookFixture::TearDown();
    }
    // A close after a won level leads on to the map: each case of a table after the first on a fresh fixture.
    template <typename Case>
    void restartFrom(const Case& first, const Case& current) {
        if (&first == &current) return;
        TearDown();
        SetUp();
    }
    std::vector<int32_t> boardOnScreen() const {
        std::vector<int32_t> board(12, PuzzleVO::EMPTY);
        for (const auto& s : m_screen->board()->slots())
            if (s->enabled()) board[static_cast<size_t>(s->idCurrent())] = s->idOriginal();
        return board;
    }

    std::shared_ptr<PuzzleScreen> m_screen;
    int closes = 0;
};

} // namespace

// What the caption says and what the board does for each state the puzzle can be in when the screen opens.
TEST_F(PuzzleScreenTest, TheCaptionFollowsTheStateOfTheBoard) {
    struct Case {
        const char* what;
        int32_t level;
        bool bookMode;
        std::string saved; // "-": nothing saved
        std::string caption;
        bool flies;
        bool greyed;
        bool wholePicture;
    };
    const Case cases[] = {
        {"the first piece of a fresh puzzle", 1, false, "-", "1/12 pieces found", true, false, false},
        {"the last piece", 12, false, "0,1,2,3,4,5,6,7,8,9,11,-1", "12/12 pieces found", true, false, false},
        {"a solved puzzle played again", 3, false, SOLVED, "Puzzle Completed", false, false, true},
        {"an earlier level of a puzzle with pieces missing", 2, false, "0,1,2,3,4,-1,-1,-1,-1,-1,-1,-1",
         "5/12 pieces found", false, false, false},
        {"an earlier level of a puzzle whose pieces are all there", 2, false, MIXED, "Solve the puzzle", false, true,
         false},
        {"from the index, every piece there", 12, true, MIXED, "Solve the puzzle", false, true, false},
        {"from the index, pieces missing", 5, true, "0,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "5/12 pieces found", false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartFrom(cases[0], c);
        if (c.saved != "-") saveBoard("Puzzle01", c.saved);
        PuzzleScreen& screen = open(c.level, c.bookMode);
        ASSERT_NE(screen.board(), nullptr);
        EXPECT_EQ(caption(), c.caption);
        EXPECT_EQ(screen.flyingPiece() != nullptr, c.flies);
        EXPECT_EQ(greyPieces() > 0, c.greyed);
        EXPECT_EQ(screen.fullPicture()->visible(), c.wholePicture);
    }
}

// The level's piece waits in the middle while the clip plays, flies to its place from half the clip on and lands
// there 1 s later; Continue then saves the board with it and leads on to the map, and the screen's textures go.
TEST_F(PuzzleScreenTest, TheNewPieceFliesToItsPlaceAndContinueSavesIt) {
    PuzzleScreen& screen = open(1);
    ASSERT_NE(screen.flyingPiece(), nullptr);
    ASSERT_EQ(screen.record()->newPiece().size(), 2u);
    const int32_t piece = screen.record()->newPiece()[0], position = screen.record()->newPiece()[1];
    const auto start = screen.flyingPiece()->getBounds(nullptr);
    EXPECT_NEAR(start.x + start.width / 2, stageWidth() / 2, 1) << "centred";
    EXPECT_FALSE(screen.flightStarted());
    for (int i = 0; i < 200 && !screen.flightStarted(); ++i) frame();
    ASSERT_TRUE(screen.flightStarted());
    EXPECT_EQ(caption(), "1/12 pieces found") << "the count with the piece under way";
    runFor(0.5);
    expectMatchesAppGolden(render(), "puzzle_flight");
    runFor(0.6);
    ASSERT_TRUE(screen.flightEnded());
    EXPECT_FALSE(screen.flyingPiece()->visible());
    PuzzleSlot* landed = screen.board()->slotOf(piece);
    ASSERT_TRUE(landed->enabled());
    EXPECT_EQ(landed->idCurrent(), position);
    EXPECT_EQ(caption(), "1/12 pieces found");
    tap(*screen.closeButton());
    runFor(0.1);
    std::vector<int32_t> expected(12, PuzzleVO::EMPTY);
    expected[static_cast<size_t>(position)] = piece;
    EXPECT_EQ(savedBoard("Puzzle01"), PuzzleVO::boardText(expected));
    EXPECT_EQ(closes, 1) << "the win view goes";
    EXPECT_EQ(PuzzleScreen::current(), nullptr);
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
    EXPECT_FALSE(anyPuzzleTexture());
}

// Continue while the piece is still on its way: it is placed at once, and the board is saved with it.
TEST_F(PuzzleScreenTest, ContinueBeforeThePieceLandsPlacesAndSavesIt) {
    saveBoard("Puzzle01", "0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    PuzzleScreen& screen = open(2);
    ASSERT_NE(screen.flyingPiece(), nullptr);
    const auto piece = screen.record()->newPiece();
    tap(*screen.closeButton());
    backKey();
    runFor(0.1);
    std::vector<int32_t> expected(12, PuzzleVO::EMPTY);
    expected[0] = 0;
    expected[static_cast<size_t>(piece[1])] = piece[0];
    EXPECT_EQ(savedBoard("Puzzle01"), PuzzleVO::boardText(expected));
    EXPECT_EQ(closes, 1) << "the close road runs once";
}

// The level of the last piece: once it lands the misplaced pieces are grey and swipes work; the swap that makes the
// picture whole congratulates, shows the whole picture and the banner for 2.5 s, and Continue saves it solved.
TEST_F(PuzzleScreenTest, TheLastPieceStartsTheGameAndTheWholePictureIsSavedSolved) {
    saveBoard("Puzzle01", "1,0,2,3,4,5,6,7,8,9,10,-1");
    PuzzleScreen& screen = open(12);
    for (int i = 0; i < 200 && !screen.flightEnded(); ++i) frame();
    ASSERT_TRUE(screen.flightEnded());
    EXPECT_EQ(caption(), "Solve the puzzle");
    EXPECT_EQ(greyPieces(), 2) << "the two swapped pieces";
    expectMatchesAppGolden(render(), "puzzle_greyed");
    swipeRight(0, 0);
    runFor(0.6);
    EXPECT_EQ(caption(), "Congratulations");
    EXPECT_TRUE(screen.fullPicture()->visible());
    ASSERT_NE(screen.completeMessage(), nullptr);
    EXPECT_TRUE(screen.completeMessage()->visible());
    EXPECT_NE(screen.completeMessage()->parent(), nullptr);
    runFor(2.5);
    EXPECT_FALSE(screen.completeMessage()->visible());
    EXPECT_EQ(screen.completeMessage()->parent(), nullptr);
    tap(*screen.closeButton());
    runFor(0.1);
    EXPECT_EQ(savedBoard("Puzzle01"), SOLVED);
}

// Turned: the layout stands a quarter turn round at the stage's right edge, the piece lands at once, and the piece's
// clip still goes once it has played out.
TEST_F(PuzzleScreenTest, InPortraitThePieceLandsAtOnce) {
    turn(true);
    frame();
    PuzzleScreen& screen = open(1);
    EXPECT_NE(screen.layout()->rotation(), 0);
    EXPECT_EQ(screen.layout()->x(), stageWidth());
    for (int i = 0; i < 200 && !screen.flightStarted(); ++i) frame();
    EXPECT_TRUE(screen.flightEnded()) << "no flight across a turned layout";
    ASSERT_NE(screen.pieceAnimation(), nullptr);
    EXPECT_TRUE(screen.pieceAnimation()->visible()) << "its clip plays on";
    runFor(3);
    EXPECT_FALSE(screen.pieceAnimation()->visible()) << "and goes at its end";
}

// From the index: the puzzle gets the levels the index counted (never the map's next level), opens once however
// often its slot is tapped, fills up a board that lags and saves it at Exit, which leaves the index as it was and
// frees every texture the screen made.
TEST_F(PuzzleScreenTest, FromTheIndexOnePuzzleOpensWithTheLevelsWonAndExitLeavesTheIndex) {
    wonLevels(5);
    saveBoard("Puzzle01", "0,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
    auto index = std::make_shared<BookPuzzlesScreen>();
    index->loadAndDisplay(true, false);
    runFor(1.5);
    ASSERT_NE(index->layout(), nullptr);
    ASSERT_EQ(index->currentLevel(), 5);
    const int32_t textures = platform::Texture::liveCount();
    BookSlot& slot = *index->slots()[0];
    ASSERT_FALSE(slot.locked());
    tap(*slot.button());
    frame();
    PuzzleScreen* first = PuzzleScreen::current();
    ASSERT_NE(first, nullptr);
    tap(*slot.button());
    runFor(0.5);
    EXPECT_EQ(PuzzleScreen::current(), first) << "one puzzle screen at a time";
    ASSERT_NE(first->board(), nullptr);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(first->record()->countPiecesFound(), 5) << "the five levels won";
    EXPECT_EQ(first->flyingPiece(), nullptr);
    EXPECT_EQ(first->caption()->text(), "5/12 pieces found");
    ASSERT_FALSE(StackScreens::i().stackScreens().empty());
    EXPECT_EQ(StackScreens::i().stackScreens().back(), BookIndexScreen::NAME) << "the back key is the index's";
    tap(*first->closeButton());
    runFor(0.1);
    EXPECT_EQ(PuzzleScreen::current(), nullptr);
    const auto saved = PuzzleVO::readBoard(savedBoard("Puzzle01"), 12);
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](int32_t v) { return v != PuzzleVO::EMPTY; }), 5);
    EXPECT_EQ(saved[0], 0);
    EXPECT_EQ(saved[1], 1) << "the saved pieces stay put";
    EXPECT_FALSE(anyPuzzleTexture());
    EXPECT_EQ(platform::Texture::liveCount(), textures);
    EXPECT_FALSE(index->closed());
    EXPECT_NE(index->layout()->parent(), nullptr) << "the index stays";
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_BOOK);
    index->close();
}

// A back press before the screen has shown: nothing of it shows afterwards, nothing is saved, the loading clock
// goes, and after a won level the map follows once.
TEST_F(PuzzleScreenTest, ABackPressWhileItLoadsShowsNothingAfterwards) {
    struct Case {
        const char* what;
        bool bookMode;
        double after; // seconds from the opening to the back press
    };
    const Case cases[] = {
        {"after a won level, before the pictures are asked for", false, 0},
        {"after a won level, while they load", false, JITScreen::LOAD_DELAY},
        {"from the index, before the pictures are asked for", true, 0},
        {"from the index, while they load", true, JITScreen::LOAD_DELAY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartFrom(cases[0], c);
        closes = 0;
        m_screen = PuzzleScreen::open(1, [this] { ++closes; }, c.bookMode, c.bookMode ? 1 : 0);
        ASSERT_NE(m_screen, nullptr);
        runFor(c.after);
        EXPECT_EQ(m_screen->layout(), nullptr) << "not shown yet";
        backKey();
        runFor(1);
        EXPECT_EQ(PuzzleScreen::current(), nullptr);
        EXPECT_EQ(m_screen->layout(), nullptr);
        EXPECT_EQ(m_screen->board(), nullptr);
        EXPECT_FALSE(loadingShown());
        EXPECT_FALSE(anyPuzzleTexture());
        EXPECT_EQ(savedBoard("Puzzle01"), "<none>");
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP, !c.bookMode);
    }
}

// A picture that is neither cached nor shipped, offline: the prompt offers to connect or skip. The back key closes
// only the prompt, a connection that brings no picture asks again, and Skip ends on the map once, saving nothing.
TEST_F(PuzzleScreenTest, AMissingPictureOffersToConnectAndSkipEndsOnTheMap) {
    usePuzzleBook(24, "content/v[VERSION]/atlas/[PLATFORM]/unshipped/");
    closes = 0;
    m_screen = PuzzleScreen::open(1, [this] { ++closes; });
    runFor(1);
    auto prompt = m_screen->prompt();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), BookLevelScreen::OFFLINE_TEXT);
    backKey();
    runFor(1);
    EXPECT_EQ(m_screen->prompt(), nullptr) << "the back key closes the prompt";
    EXPECT_EQ(PuzzleScreen::current(), m_screen.get()) << "and only the prompt";
    backKey();
    runFor(1);
    EXPECT_EQ(closes, 1) << "the next back press closes the screen";
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);

    TearDown();
    SetUp();
    usePuzzleBook(24, "content/v[VERSION]/atlas/[PLATFORM]/unshipped/");
    closes = 0;
    m_screen = PuzzleScreen::open(1, [this] { ++closes; });
    runFor(1);
    ASSERT_NE(m_screen->prompt(), nullptr);
    m_monitor->online = true;
    tap(*m_screen->prompt()->retryBtn());
    // The facade answers in its own frame step: without a game server the synchronisation fails.
    for (int i = 0; i < 300 && !m_screen->prompt(); ++i) {
        m_offline->update();
        frame();
    }
    ASSERT_NE(m_screen->prompt(), nullptr) << "without a game server the synchronisation fails: asked again";
    EXPECT_EQ(m_screen->layout(), nullptr);
    tap(*m_screen->prompt()->cancelBtn());
    runFor(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(PuzzleScreen::current(), nullptr);
    EXPECT_EQ(savedBoard("Puzzle01"), "<none>");
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
}

} // namespace zarrow::test
