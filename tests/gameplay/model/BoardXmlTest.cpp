/*
 * Writes a board to an XML snapshot and reads it back, checking that nothing is lost on the way
 * and that a snapshot which does not fit is refused without changing the board. The fixture builds
 * a board with a wide mix of cells, pieces and states and keeps its snapshot as text before a test
 * body runs. Two tests feed that text, whole or with one edit, to consumeXMLSnapshot and compare
 * the board's rendering and its internal links. The last test covers the in-memory debug snapshot,
 * which is cut to the board's window.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/Model/States/Pieces/ConvertToBombMatchPowerupState.h"
#include "gameplay/core/Model/States/Pieces/ConvertToPavinaMatchState.h"
#include "gameplay/core/Model/States/Pieces/ConvertToSwipeMatchPowerupState.h"
#include "gameplay/core/Model/States/Pieces/MergeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedBroomState.h"
#include "gameplay/core/util/TileType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

using ::testing::HasSubstr;

// Every kind of cell, and pieces in every state and with every flag that differs from a new piece's.
const char* const EVERY_KIND = ". .r #y ~c xy o- c- Cv G- B-\n"
                               "M- *- >- v- <- ^- P- p- T- |-\n"
                               "S- F- f- t- s- .gA .bL .k .p .r!\n"
                               ".rn .y .c .g .v .b .r .y .c .g";

class BoardXmlTest : public ::testing::Test {
protected:
    BoardXmlTest() {
        f.build(EVERY_KIND);
        // What no grid character makes: a flooded broom, a border, colour for a background cell, the states a
        // power-up match leaves between two passes, a blown piece.
        f.tile(1, 0)->switchToState(std::make_shared<BackgroundState>(true));
        f.tile(9, 0)->switchToState(std::make_shared<FloodedBroomState>(TileType::BROOM_DOWN));
        // Each state is given its own piece as well as being set on it. The text cannot carry that
        // pointer, so reading has to make the link anew for the restored piece.
        f.piece(1, 3)->setState(std::make_shared<MergeState>(f.piece(1, 3), GridPoint{3, 3}));
        f.piece(2, 3)->setState(std::make_shared<ConvertToBombMatchPowerupState>(f.piece(2, 3)));
        f.piece(3, 3)->setState(std::make_shared<ConvertToSwipeMatchPowerupState>(f.piece(3, 3)));
        f.piece(4, 3)->setState(std::make_shared<ConvertToPavinaMatchState>(f.piece(4, 3)));
        f.piece(5, 3)->setBlown(true);
        // Taken last, so that the text includes the states and the blown flag set above.
        text = snapshotText();
    }

    std::string snapshotText() {
        platform::XmlDocument document;
        f.board().createXMLSnapshot(document.createRoot("record"));
        return document.serialize(false, true);
    }
    // The snapshot written before, with a change, as an element to consume.
    platform::XmlDocument edited(const std::string& from, const std::string& to) const {
        std::string changed = text;
        const size_t at = changed.find(from);
        // Without this check an edit that matches nothing would hand a case the valid snapshot. A
        // logic_error is also not the ModelXmlError the cases wait for, so it cannot pass for a
        // refusal.
        if (at == std::string::npos) throw std::logic_error("no " + from);
        // Replaces the first occurrence only: a pattern such as <row> changes the first row and
        // leaves the others alone.
        changed.replace(at, from.size(), to);
        return platform::XmlDocument::parse(changed, "test");
    }

    BoardFixture f;
    std::string text;
};

TEST_F(BoardXmlTest, ASnapshotPutBackIntoAnotherBoardMakesItTheSameBoard) {
    const std::string before = f.render();
    const int32_t freeCells = f.board().freeCells();
    // The second board has the same 10 by 4 cells but a plain piece on each, so anything that
    // survives from it shows in the comparisons below.
    f.newModel();
    f.build(".r .g .b .y .c .v .r .g .b .y\n"
            ".g .b .y .c .v .r .g .b .y .c\n"
            ".b .y .c .v .r .g .b .y .c .v\n"
            ".y .c .v .r .g .b .y .c .v .r");
    f.board().consumeXMLSnapshot(platform::XmlDocument::parse(text, "test").root().child("snapshot"));
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(snapshotText(), text);
    // The board's own books follow: free cells, and the pieces by id on the cells they stand on.
    EXPECT_EQ(f.board().freeCells(), freeCells);
    for (int32_t x = 0; x < f.board().boardWidth(); ++x)
        for (int32_t y = 0; y < f.board().boardHeight(); ++y)
            if (const BoardPiece* piece = f.piece(x, y)) {
                // Equal text says nothing about pointers. The dictionary, the piece, its tile and
                // its state must refer to each other, not to objects of the board that was
                // replaced.
                EXPECT_EQ(f.board().pieceDictionary(piece->id()), piece);
                EXPECT_EQ(piece->currentTile(), f.tile(x, y));
                if (piece->state()) {
                    EXPECT_EQ(piece->state()->piece(), piece);
                }
            }
    EXPECT_EQ(static_cast<const MergeState*>(f.piece(1, 3)->state())->destination(), (GridPoint{3, 3}));
    EXPECT_EQ(f.tile(9, 0)->kind(), TileStateKind::FloodedBroom) << "not read back as a dry broom";
    EXPECT_EQ(static_cast<const TreasureChestState*>(f.tile(8, 1)->state())->boosterRewardlimit(), 1);
}

TEST_F(BoardXmlTest, ASnapshotThatDoesNotFitTheBoardLeavesItAsItWas) {
    const std::string before = f.render();
    struct Case {
        const char* name;
        std::string from, to, said;
    };
    // Each case makes one edit and gives a part of the message it must cause. A window's upper
    // bounds are exclusive, so maxX is 10 on a board 10 wide and 11 is too much. Where a single
    // value fits, the message shows a range of one, such as 2 to 2 for the tile whose id must be
    // 2.
    const std::vector<Case> cases = {
        {"a window beyond the board", "maxX=\"10\"", "maxX=\"11\"", "attribute \"maxX\" is 11, outside 0 to 10"},
        {"a row too many", "<row>", "<row></row><row>", "5 rows for a window of 4"},
        {"a cell out of its place", "<tile id=\"2\" x=\"0\" y=\"1\"", "<tile id=\"2\" x=\"1\" y=\"1\"",
         "attribute \"x\" is 1, outside 0 to 0"},
        {"another tile's id", "<tile id=\"2\" ", "<tile id=\"3\" ", "attribute \"id\" is 3, outside 2 to 2"},
        {"an unknown cell", "type=\"cage\"", "type=\"lava\"", "unknown tile state type: lava"},
        {"an unknown piece", "type=\"lineBomb\"", "type=\"rocket\"", "unknown piece type: rocket"},
        {"an unknown colour", "color=\"red\"", "color=\"crimson\"", "unknown color name: crimson"},
        {"a piece on two cells", "<piece id=\"2\" ", "<piece id=\"1\" ", "piece 1 stands on two cells"},
        {"a piece id beyond any level's", "<piece id=\"2\" ", "<piece id=\"2000000\" ", "outside 1 to 1048576"},
        {"a chest without its limit", "limit=\"1\"", "", "no attribute \"limit\""},
        {"a flag that is none", "hasPiece=\"0\"", "hasPiece=\"maybe\"", "is not a flag"},
    };
    // The board is not rebuilt between cases. Some edits sit well inside the document, after
    // elements that are valid, so the rendering check also shows that those were not applied
    // before the refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::XmlDocument document = edited(c.from, c.to);
        try {
            f.board().consumeXMLSnapshot(document.root().child("snapshot"));
            ADD_FAILURE() << "accepted";
        } catch (const ModelXmlError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.said));
        }
        EXPECT_EQ(f.render(), before);
    }
    // A piece of the snapshot that has since left its window for a cell the snapshot does not cover would stand
    // on two cells.
    f.window.window = Bounds(0, 0, 5, 4);
    platform::XmlDocument left;
    f.board().createXMLSnapshot(left.createRoot("record"));
    // The window covers columns 0 to 4, so the swap takes this piece from the last covered column
    // to x = 5, just outside. The id has to be read first, because afterwards (4, 3) holds the
    // other piece.
    const int32_t id = f.piece(4, 3)->id();
    f.board().swap(4, 3, 5, 3);
    const std::string swapped = f.render();
    try {
        f.board().consumeXMLSnapshot(left.root().child("snapshot"));
        ADD_FAILURE() << "accepted";
    } catch (const ModelXmlError& e) {
        EXPECT_THAT(e.what(), HasSubstr("piece " + std::to_string(id) + " stands outside the window, at (5, 3)"));
    }
    EXPECT_EQ(f.render(), swapped);
}

TEST_F(BoardXmlTest, ADebugSnapshotShowsTheWindowRowByRow) {
    // Lower bounds are inclusive and upper ones exclusive: columns 1 to 8 and rows 1 and 2, hence
    // 2 rows of 8 cells. Indexes in the snapshot count from the window's corner, so
    // rows()[1].cells[7] is (1 + 7, 1 + 1).
    f.window.window = Bounds(1, 1, 9, 3);
    f.board().initializePlayerMove();
    const ModelSnapshot snapshot = f.board().createSnapshot("after the swap");
    EXPECT_EQ(snapshot.title(), "after the swap");
    ASSERT_EQ(snapshot.rows().size(), 2u);
    ASSERT_EQ(snapshot.rows()[0].cells.size(), 8u);
    const CellSnapshot& wandStar = snapshot.rows()[0].cells[0]; // (1, 1)
    EXPECT_TRUE(wandStar.empty);
    // An empty cell reports the id of its tile, an occupied one the id of its piece, as the pet
    // below shows.
    EXPECT_EQ(wandStar.id, f.tile(1, 1)->id());
    EXPECT_EQ(wandStar.tileState, "pavinaWandStar");
    EXPECT_EQ(wandStar.mark, 0);
    const CellSnapshot& pet = snapshot.rows()[1].cells[7]; // (8, 2)
    EXPECT_FALSE(pet.empty);
    EXPECT_EQ(pet.id, f.piece(8, 2)->id());
    // Types and colours are compared by address, so the snapshot must point at the shared
    // constants and not at copies.
    EXPECT_EQ(pet.type, &JewelType::PET);
    EXPECT_EQ(pet.color, &JewelColor::PET);
    EXPECT_EQ(pet.tileState, "empty");
}

} // namespace
} // namespace zarrow::testing
