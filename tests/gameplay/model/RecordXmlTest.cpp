/*
 * Checks that records survive the trip through XML: each is written, read back, and written again,
 * and the two texts must be equal. Equal texts cannot show a value that was never written, so some
 * getters of the records read back are checked as well. Further tests give the reader malformed
 * records, write records that have no XML form, and look at when debug snapshots are taken. A live
 * board has to exist throughout, because a piece that is read back finds its tile on it.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/BombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/BoosterUsedCommand.h"
#include "gameplay/core/Model/Commands/BreakGraniteCagedBubbleCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorGraniteBlockCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorMetalBlockCommand.h"
#include "gameplay/core/Model/Commands/BrokenRockCommand.h"
#include "gameplay/core/Model/Commands/BroomMatchCommand.h"
#include "gameplay/core/Model/Commands/BubblePopCommand.h"
#include "gameplay/core/Model/Commands/BubbleTileCommand.h"
#include "gameplay/core/Model/Commands/CageOpenedCommand.h"
#include "gameplay/core/Model/Commands/ConvertToBombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/ConvertToPavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ConvertToSwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/DebugCommand.h"
#include "gameplay/core/Model/Commands/ExecuteHammerCommand.h"
#include "gameplay/core/Model/Commands/ExecuteMachineCommand.h"
#include "gameplay/core/Model/Commands/ExtendLoseConditionCommand.h"
#include "gameplay/core/Model/Commands/FallCommand.h"
#include "gameplay/core/Model/Commands/FillCommand.h"
#include "gameplay/core/Model/Commands/HintCommand.h"
#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/MatchWandStarCommand.h"
#include "gameplay/core/Model/Commands/MergeMatchCommand.h"
#include "gameplay/core/Model/Commands/PavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/PotionsModeLevelCompletedCommand.h"
#include "gameplay/core/Model/Commands/ReshufleCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/ScoreModeLevelCompletedCommand.h"
#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"
#include "gameplay/core/Model/Commands/SpawnPieceCommand.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/TimeWarningCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/Fall/FallTrajectory.h"
#include "gameplay/core/Model/ModelXml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

using ::testing::HasSubstr;

// The record adds its own element under a root made here, so the text holds exactly the shape that
// readBack expects.
std::string written(const ModelCommand& record) {
    platform::XmlDocument document;
    record.toXML(document.createRoot("sub-commands"));
    return document.serialize(false, true);
}

std::shared_ptr<ModelCommand> readBack(const std::string& text) {
    const platform::XmlDocument document = platform::XmlDocument::parse(text, "test");
    // Takes the first child of the root as the record. The document ends with this function, so
    // the returned record must not depend on it.
    return ModelCommand::fromXML(document.root().child());
}

class RecordXmlTest : public ::testing::Test {
protected:
    // The same 3 x 3 board serves each test here. Its centre holds a cyan area bomb, so type and
    // colour both have something to lose on the way through the text.
    RecordXmlTest() {
        f.build(".r .g .b\n"
                "#y .cA .v\n"
                ".g .b .r");
    }
    BoardFixture f;
};

TEST_F(RecordXmlTest, EveryRecordReadsBackAsItWasWritten) {
    BoardPiece& piece = *f.piece(1, 1);
    // Set before the records are made, because the blown mark is checked on the piece that is read
    // back.
    piece.setBlown(true);
    // One copy of the tile's data, shared by the records that describe something happening to a
    // tile.
    const TileVO tile = f.tile(0, 1)->getVO().clone();
    auto swap = std::make_shared<SwapCommand>(3, GridPoint{1, 2}, GridPoint{1, 1}, 4, GridPoint{1, 1}, GridPoint{1, 2});
    // False is the value worth testing, since a flag lost in the text could come back as true
    // unnoticed.
    swap->setValidSwap(false);
    auto fall = std::make_shared<FallCommand>();
    // The returned reference leads into the record, so the points and the fade-in row set below
    // become part of it.
    FallTrajectory& path = fall->addTrajectory(piece);
    // Three points in one column, where the middle one lies on the straight way between the
    // others. This lets the check below tell a full path from its two ends.
    for (int32_t y = 0; y < 3; ++y) path.addControlPoint({1, y});
    path.setFadeInRow(0);
    auto fill = std::make_shared<FillCommand>();
    fill->addTrajectory(*f.piece(2, 0)).addControlPoint({2, 0});
    auto line = std::make_shared<SwipeMatchPowerupCommand>(piece);
    line->addSwipedTile(5, 4, 0);
    // The -1 stands for a cell without a piece and has to come back as a negative number.
    line->addSwipedTile(8, -1, 1);
    auto area = std::make_shared<BombMatchPowerupCommand>(piece);
    area->addBlownTile(1, 1);
    auto colour = std::make_shared<PavinaMatchCommand>(piece);
    // Piece and tile ids are added in turn but belong to two lists, each of which has to keep its
    // own order.
    colour->addAffetedPieceID(2);
    colour->addMatchedTileID(4);
    colour->addAffetedPieceID(7);
    colour->addMatchedTileID(9);
    auto broom = std::make_shared<BroomMatchCommand>(tile, GridPoint{-1, 0});
    broom->addSwipedTile(2, -1, 0);
    auto machine = std::make_shared<ExecuteMachineCommand>();
    machine->addAffetedPieceID(6);
    machine->addMatchedTileID(6);
    auto reshuffle = std::make_shared<ReshufleCommand>();
    reshuffle->movePiece(1, {2, 2});
    reshuffle->movePiece(9, {0, 0});
    // The order matters: the checks after the loop pick the records at positions 3, 11 and 24, so
    // new ones belong at the end.
    const std::vector<std::shared_ptr<ModelCommand>> records{
        swap, fall, fill,
        std::make_shared<StandardMatchCommand>(piece),
        std::make_shared<MergeMatchCommand>(piece, GridPoint{2, 1}),
        std::make_shared<ConvertToSwipeMatchPowerupCommand>(piece),
        std::make_shared<ConvertToBombMatchPowerupCommand>(piece),
        std::make_shared<ConvertToPavinaMatchCommand>(piece),
        line, area, colour,
        std::make_shared<ScoreCommand>(1, 1, 5, 75, 1075, 1.0 / 3, 1),
        std::make_shared<BrokenRockCommand>(tile, 4),
        std::make_shared<BubblePopCommand>(tile, -1),
        std::make_shared<CageOpenedCommand>(tile, -1),
        std::make_shared<MatchWandStarCommand>(tile, 2),
        std::make_shared<BreakQuorGraniteBlockCommand>(tile, 2),
        std::make_shared<BreakGraniteCagedBubbleCommand>(tile, 2),
        std::make_shared<BreakQuorMetalBlockCommand>(tile),
        broom,
        std::make_shared<SpawnBubbleCommand>(0, 1, 2, 2),
        std::make_shared<BubbleTileCommand>(tile, false),
        std::make_shared<ExecuteHammerCommand>(1, 2),
        machine,
        std::make_shared<BoosterStockCommand>(BoosterType::TIME_POWERUP, 3),
        std::make_shared<BoosterUsedCommand>(BoosterType::HAMMER, 0.2),
        std::make_shared<ExtendLoseConditionCommand>("Time", 30),
        std::make_shared<HintCommand>(piece),
        reshuffle,
        std::make_shared<WinCommand>(3, 40, "Moves"),
        std::make_shared<LoseCommand>("Time", true, 1000),
        std::make_shared<TimeWarningCommand>(10),
        std::make_shared<SpawnPieceCommand>(PieceVO(8, 1, 2, "green", "normal", nullptr)),
        std::make_shared<DebugCommand>(),
    };
    for (const auto& record : records) {
        // Names the record in the failure output, as the checks in the loop look the same for each
        // of them.
        SCOPED_TRACE(record->name());
        const std::string text = written(*record);
        const std::shared_ptr<ModelCommand> back = readBack(text);
        EXPECT_EQ(back->name(), record->name());
        // Comparing texts covers each attribute and child element without needing an equality
        // operator on the records.
        EXPECT_EQ(written(*back), text);
    }
    // What the views read of some of them.
    EXPECT_FALSE(readBack(written(*swap))->as<SwapCommand>()->validSwap());
    const auto fallBack = readBack(written(*fall));
    // The path went in with (1, 0), (1, 1) and (1, 2) and comes back with the first and last of
    // them.
    EXPECT_EQ(fallBack->as<FallCommand>()->pieceTrajectories()[0].trajectory(), (std::vector<GridPoint>{{1, 0}, {1, 2}}))
        << "ends only";
    const auto matchBack = readBack(written(*records[3]));
    const BoardPiece& read = matchBack->as<StandardMatchCommand>()->matchPiece();
    // Compared by address: the piece read back points to the tile of the live board, not to a copy
    // of it.
    EXPECT_EQ(read.currentTile(), f.tile(1, 1));
    EXPECT_TRUE(read.blown());
    // Types and colours are shared constants, also compared by address, so the reader has to map
    // the names in the text back to those same objects.
    EXPECT_EQ(read.type(), &JewelType::BOMB);
    EXPECT_EQ(read.color(), &JewelColor::CYAN);
    // One third has no finite decimal form, so the text must carry enough digits to give the
    // double back.
    EXPECT_DOUBLE_EQ(readBack(written(*records[11]))->as<ScoreCommand>()->mastery(), 1.0 / 3);
    EXPECT_EQ(&readBack(written(*records[24]))->as<BoosterStockCommand>()->type(), &BoosterType::TIME_POWERUP);
    // The element has a name of its own here, while the type attribute still names the record.
    EXPECT_THAT(written(*records[24]), HasSubstr("<boosterStock type=\"BoosterStockCommand\""));
}

TEST_F(RecordXmlTest, RecordsWithoutAFormAndTypesWithoutAClassAreRefused) {
    // The vector is spelled out because the two pointers have different types, and it lives until
    // the loop ends.
    for (const std::shared_ptr<ModelCommand>& record :
         std::vector<std::shared_ptr<ModelCommand>>{std::make_shared<ScoreModeLevelCompletedCommand>("Moves"),
                                                    std::make_shared<PotionsModeLevelCompletedCommand>("Moves", 3, 40)}) {
        try {
            // Writing has to throw. The message starts with the record's own description, which
            // tells the caller which record has no XML form.
            written(*record);
            ADD_FAILURE() << record->name();
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), record->toString() + " must override the toXML() method");
        }
    }
    // The level-start record holds the live board; it is written as the debug record.
    EXPECT_EQ(readBack(written(InitializationCommand(1, 2)))->name(), DebugCommand::NAME);
    // One record as text, and a part of the message that its refusal must contain.
    struct Case {
        std::string text, said;
    };
    // Numbers are read strictly: "2a" is refused for the letter after the digit, and 99999999999
    // because it does not fit into 32 bits. A point needs a comma, so "1;2" fails where "1,3" is
    // accepted.
    for (const Case& c : std::vector<Case>{
             {"<command type=\"Teleport\"/>", "Unknown Command: Teleport"},
             {"<command type=\"ScoreCommand\" x=\"1\"/>", "<command type=\"ScoreCommand\" x=\"1\">: no attribute"},
             {"<command type=\"Hammer\" x=\"1\" y=\"2a\"/>", "attribute \"y\" is not a whole number: \"2a\""},
             {"<command type=\"Hammer\" x=\"99999999999\" y=\"1\"/>", "outside -2147483648 to 2147483647"},
             {"<command type=\"HintCommand\"/>", "no \"piece\" element"},
             {"<command type=\"HintCommand\"><piece id=\"1\" color=\"teal\" hasTileData=\"0\"/></command>",
              "unknown color name: teal"},
             {"<boosterUsed type=\"BoosterUsedCommand\" booster=\"rocket\" cooldown=\"0.2\"/>",
              "Unknown booster type: rocket"},
             {"<command type=\"SwapCommand\" aId=\"1\" aStart=\"1;2\" aEnd=\"1,3\" bId=\"2\" bStart=\"1,3\" bEnd=\"1,2\" "
              "valid=\"1\"/>",
              "\"aStart\" is not a point"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            // Wrapped in a root element because readBack takes the first child as the record.
            readBack("<sub-commands>" + c.text + "</sub-commands>");
            ADD_FAILURE() << "accepted";
        } catch (const ModelXmlError& e) {
            // Just ModelXmlError is caught, so a bad record that raised some other exception would
            // fail the test.
            EXPECT_THAT(e.what(), HasSubstr(c.said));
        }
    }
}

TEST_F(RecordXmlTest, DebugSnapshotsGoOnlyWithRecordsMadeWhileTheyAreOn) {
    // Whether a record can have snapshots is settled when it is made, so the three lines from here
    // to the second record must stay in this order.
    const DebugCommand before;
    f.model().enableDebugSnapshots(true);
    const DebugCommand during;
    f.model().enableDebugSnapshots(false);
    EXPECT_FALSE(before.hasSnapshots());
    // A record made while snapshots were off throws instead of returning an empty snapshot;
    // callers should ask hasSnapshots() first.
    EXPECT_THROW(before.lastSnapshot(), ModelSnapshotsUnavailable);
    ASSERT_TRUE(during.hasSnapshots());
    // Being able to have snapshots does not mean having one: the list stays empty until the first
    // request.
    EXPECT_TRUE(during.snapshots().empty());
    // This first call takes the snapshot, and it works although snapshots have been switched off
    // again by now.
    ModelSnapshot& first = during.lastSnapshot();
    EXPECT_EQ(first.title(), "requested in " + during.toString());
    // One row of text for each of the three board rows.
    EXPECT_EQ(first.rows().size(), 3u);
    first.addMessage("seen");
    // The second request returns the same object, so the message added above stays with it and the
    // list does not grow beyond one.
    EXPECT_EQ(&during.lastSnapshot(), &first) << "taken once";
    EXPECT_EQ(during.snapshots().size(), 1u);
}

} // namespace
} // namespace zarrow::testing
