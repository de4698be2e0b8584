// A level's puzzle record and the board it builds from the saved boards: what is drawn, what is kept, and what a
// stored text that does not fit leaves behind. Saved through the real offline facade and read back by a new one.
#include "../logic/LogicTest.h"

#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/object/Xml.h"
#include "progress/PuzzleVO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace zarrow;

namespace {

// A 3 × 4 puzzle record with `enabled` pieces held before the level, as the progress file writes it.
std::shared_ptr<PuzzleVO> record(int32_t enabled, int32_t offset = 0, const std::string& id = "Puzzle01") {
    const std::string text = "<puzzle id=\"" + id + "\" picture=\"p.png\" rows=\"3\" cols=\"4\" enabled=\"" +
                             std::to_string(enabled) + "\"><caption>c</caption></puzzle>";
    const auto doc = platform::XmlDocument::parse(text, "puzzle");
    return PuzzleVO::fromXML(doc.root(), offset);
}

// The facade stands in for the game's: answers from the local account at once.
class PuzzleBoard : public LogicTest {
protected:
    PuzzleBoard() { startFacade(); }
    ~PuzzleBoard() override {
        facade.reset();
        platform::RuntimeRandom::i().seed(1);
    }
    void startFacade() {
        facade = std::make_shared<OfflineLogicFacade>();
        facade->init(nullptr, nullptr);
        services->setPlayerIO(facade);
        services->setBook("Pavina");
    }
    void saveText(const std::string& text, const std::string& id = "Puzzle01") {
        facade->setPuzzleUpdate("Pavina", id, 3, 4, 0, text, nullptr);
    }
    std::shared_ptr<PuzzleVO> loaded(int32_t enabled, int32_t offset = 0) {
        auto r = record(enabled, offset);
        int calls = 0;
        r->load([&] { ++calls; });
        EXPECT_EQ(calls, 1) << "the offline facade answers at once, and load calls back once";
        return r;
    }
    static std::set<int32_t> ids(const std::vector<int32_t>& board) {
        std::set<int32_t> s;
        for (int32_t v : board)
            if (v != PuzzleVO::EMPTY) s.insert(v);
        return s;
    }

    std::shared_ptr<OfflineLogicFacade> facade;
};

} // namespace

TEST_F(PuzzleBoard, TheRecordReadsItsElementAndCountsTheOffset) {
    auto r = record(5, 1);
    EXPECT_EQ(r->id(), "Puzzle01");
    EXPECT_EQ(r->total(), 12);
    EXPECT_EQ(r->enabled(), 6);
    EXPECT_EQ(r->caption(), "c");
    EXPECT_TRUE(r->board().empty()) << "no board before load";
    EXPECT_EQ(record(12, 1)->enabled(), 12) << "never more pieces than the picture has";
    EXPECT_EQ(PuzzleVO::fromXML(platform::XmlElement()), nullptr);
}

// What load makes of the saved text, for the cases that matter: how many pieces lie on the board, and whether a new
// piece is drawn on a free position.
TEST_F(PuzzleBoard, LoadFillsABoardThatLagsAndDrawsTheLevelsPiece) {
    struct Case {
        const char* what;
        std::string saved; // "-": nothing saved
        int32_t enabled;
        int32_t onBoard;
        bool newPiece;
    };
    const Case cases[] = {
        {"never saved, first level", "-", 0, 0, true},
        {"empty text is no text", "", 4, 4, true},
        {"exactly enabled", "0,1,2,-1,-1,-1,-1,-1,-1,-1,-1,-1", 3, 3, true},
        {"two saved, five held", "-1,3,-1,-1,7,-1,-1,-1,-1,-1,-1,-1", 5, 5, true},
        {"more than held: an earlier level again", "0,1,2,3,4,5,-1,-1,-1,-1,-1,-1", 2, 6, false},
        {"full board", "11,10,9,8,7,6,5,4,3,2,1,0", 11, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::RuntimeRandom::i().seed(7);
        facade->setPuzzleUpdate("Pavina", "Puzzle01", 3, 4, 0, c.saved == "-" ? "" : c.saved, nullptr);
        if (std::string(c.saved) == "-") facade->account().setPuzzles("Pavina", platform::ObjectValue::array());
        auto r = loaded(c.enabled);
        ASSERT_EQ(r->board().size(), 12u);
        EXPECT_EQ(r->countPiecesFound(), c.onBoard);
        EXPECT_EQ(ids(r->board()).size(), static_cast<size_t>(c.onBoard)) << "every id at most once";
        if (c.saved.size() > 1) {
            const auto kept = PuzzleVO::readBoard(c.saved, 12);
            for (size_t p = 0; p < 12; ++p) {
                if (kept[p] != PuzzleVO::EMPTY) {
                    EXPECT_EQ(r->board()[p], kept[p]) << "a saved piece stays put";
                }
            }
        }
        ASSERT_EQ(r->newPiece().size(), c.newPiece ? 2u : 0u);
        if (c.newPiece) {
            EXPECT_EQ(r->board()[static_cast<size_t>(r->newPiece()[1])], PuzzleVO::EMPTY) << "lands on a free place";
            EXPECT_FALSE(ids(r->board()).count(r->newPiece()[0])) << "a piece not yet held";
        }
    }
}

TEST_F(PuzzleBoard, APieceLandsOnlyOnAnEmptyPositionAndCompletionNeedsEveryPieceHome) {
    auto r = record(0);
    r->setBoard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, -1});
    EXPECT_FALSE(r->areAllThePieces());
    r->setPiece(10, 10);
    EXPECT_EQ(r->board()[10], 11) << "an occupied position keeps its piece";
    r->setPiece(10, 11);
    EXPECT_TRUE(r->areAllThePieces());
    EXPECT_FALSE(r->isCompleted()) << "10 and 11 lie swapped";
    r->setBoard({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_TRUE(r->isCompleted());
}

// The board goes through the facade into the account's store, and a new start's facade reads it back as it was.
TEST_F(PuzzleBoard, ASavedBoardSurvivesARestart) {
    platform::RuntimeRandom::i().seed(3);
    auto r = loaded(4, 1);
    auto board = r->board();
    board[static_cast<size_t>(r->newPiece()[1])] = r->newPiece()[0];
    r->setBoard(board);
    r->save(nullptr);
    facade.reset();
    services->setPlayerIO(nullptr);
    stores.restart();
    startFacade();
    auto again = loaded(5, 1);
    EXPECT_EQ(again->board(), board);
    EXPECT_EQ(again->countPiecesFound(), 6) << "five held and the landed piece";
    EXPECT_EQ(again->newPiece().size(), 2u) << "the next level's piece";
    EXPECT_EQ(again->enabled(), 6);
}

// A stored text that does not fit keeps its valid entries; the rest are empty places, so the board saved back is
// valid. A text of another puzzle is not read.
TEST_F(PuzzleBoard, AStoredTextThatDoesNotFitKeepsItsValidEntries) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<int32_t> board;
    };
    const std::vector<int32_t> E(12, -1);
    auto with = [&](std::vector<std::pair<int, int>> at) {
        auto b = E;
        for (auto [p, v] : at) b[size_t(p)] = v;
        return b;
    };
    const Case cases[] = {
        {"repeated id", "3,3,4", with({{0, 3}, {2, 4}})},
        {"out of range", "12,-5,2,99", with({{2, 2}})},
        {"not a number", "x,1,,2.5,1e400", with({{1, 1}, {3, 2}})},
        {"too long", "0,1,2,3,4,5,6,7,8,9,10,11,0,1", with({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6},
                                                          {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}})},
        {"short", "5", with({{0, 5}})},
        {"blanks around numbers", " 7 ,8", with({{0, 7}, {1, 8}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PuzzleVO::readBoard(c.text, 12), c.board);
    }
    saveText("3,3,junk,,11");
    saveText("0,1,2,3,4,5,6,7,8,9,10,11", "Puzzle02");
    platform::RuntimeRandom::i().seed(5);
    auto r = loaded(0);
    EXPECT_EQ(r->board(), with({{0, 3}, {4, 11}})) << "Puzzle02's board is not this puzzle's";
    r->save(nullptr);
    const auto saved = facade->account().getPuzzles("Pavina");
    ASSERT_TRUE(saved.is_array());
    EXPECT_EQ(saved[0]["data"], "3,-1,-1,-1,11,-1,-1,-1,-1,-1,-1,-1");
    EXPECT_EQ(saved.size(), 2u);
}

TEST_F(PuzzleBoard, TwoRecordsOfOneLevelAreIndependent) {
    auto a = loaded(2), b = loaded(2);
    a->setPiece(a->newPiece()[0], a->newPiece()[1]);
    EXPECT_EQ(a->countPiecesFound(), 3);
    EXPECT_EQ(b->countPiecesFound(), 2);
}
