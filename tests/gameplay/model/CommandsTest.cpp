/*
 * Checks what the model's command records have in common: their names, the lookup of a record by
 * its class, and the small text and debug helpers. The records are built by hand and only read, so
 * no board is needed and no command is carried out. The first test compares names across a list of
 * records, the second tries casts with as between related and unrelated classes, and the third
 * covers points and pieces as text and the snapshots that are refused here.
 */
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/BombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/BoosterStockCommand.h"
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
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/TimeWarningCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"

#include <gtest/gtest.h>

#include <set>

namespace zarrow {
namespace {

// The names go into a set, which drops duplicates, so 35 entries from 35 records mean that no two
// share a name. A new command class needs both an entry in the list and a higher count.
TEST(ModelCommands, TheThirtyFiveRecordsHaveDistinctNames) {
    // One piece, one tile and one PieceVO serve all the records, since the test reads names and a
    // single stock count, not what the records say about the board.
    const BoardPiece piece(1);
    const TileVO tile(1, 0, 0, "empty");
    const PieceVO vo(1, 0, 0, "red", "normal", nullptr);
    // The elements are base pointers, so name() is read as it would be from a mixed command list.
    // The order matters for the last check, which picks a record by its index.
    const std::vector<std::shared_ptr<ModelCommand>> records{
        std::make_shared<SwapCommand>(1, GridPoint{}, GridPoint{}, 2, GridPoint{}, GridPoint{}),
        std::make_shared<FallCommand>(),
        std::make_shared<FillCommand>(),
        std::make_shared<StandardMatchCommand>(piece),
        std::make_shared<MergeMatchCommand>(piece, GridPoint{}),
        std::make_shared<ConvertToSwipeMatchPowerupCommand>(piece),
        std::make_shared<ConvertToBombMatchPowerupCommand>(piece),
        std::make_shared<ConvertToPavinaMatchCommand>(piece),
        std::make_shared<SwipeMatchPowerupCommand>(piece),
        std::make_shared<BombMatchPowerupCommand>(piece),
        std::make_shared<PavinaMatchCommand>(piece),
        std::make_shared<ScoreCommand>(0, 0, 1, 25, 25, 0.1, 0),
        std::make_shared<BrokenRockCommand>(tile, -1),
        std::make_shared<BubblePopCommand>(tile, -1),
        std::make_shared<CageOpenedCommand>(tile, -1),
        std::make_shared<MatchWandStarCommand>(tile, -1),
        std::make_shared<BreakQuorGraniteBlockCommand>(tile, -1),
        std::make_shared<BreakGraniteCagedBubbleCommand>(tile, -1),
        std::make_shared<BreakQuorMetalBlockCommand>(tile),
        std::make_shared<BroomMatchCommand>(tile, GridPoint{1, 0}),
        std::make_shared<SpawnBubbleCommand>(0, 0, 1, 1),
        std::make_shared<BubbleTileCommand>(tile, true),
        std::make_shared<ExecuteHammerCommand>(1, 2),
        std::make_shared<ExecuteMachineCommand>(),
        std::make_shared<BoosterStockCommand>(BoosterType::HAMMER, 3.7),
        std::make_shared<BoosterUsedCommand>(BoosterType::HAMMER, 0.2),
        std::make_shared<ExtendLoseConditionCommand>("Moves", 5),
        std::make_shared<HintCommand>(piece),
        std::make_shared<ReshufleCommand>(),
        std::make_shared<WinCommand>(3, 40, "Moves"),
        std::make_shared<LoseCommand>("Time", false, 1000),
        std::make_shared<ScoreModeLevelCompletedCommand>("Moves"),
        std::make_shared<PotionsModeLevelCompletedCommand>("Moves", 3, 40),
        std::make_shared<TimeWarningCommand>(10),
        std::make_shared<SpawnPieceCommand>(vo),
    };
    std::set<std::string> names;
    for (const auto& r : records) names.insert(r->name());
    EXPECT_EQ(names.size(), 35u);
    // These texts do not follow from the class names: no class in the list is called Hammer or
    // timeWarning. Renaming a class must therefore leave its text alone.
    for (const char* name : {"Hammer", "MachineCommand", "MatchStarCommand", "extendLoseCondition", "timeWarning",
                             "SMLevelCompleted", "PotionsLevelCompleted", "ReshufleCommand"})
        EXPECT_TRUE(names.count(name)) << name;
    // DebugCommand is not among the records, and none of them may use its name.
    EXPECT_FALSE(names.count(DebugCommand::NAME));
    // Index 24 is the 25th entry, the BoosterStockCommand made with 3.7. Its stock reads 3, so the
    // fraction is dropped, not rounded up to 4. The static_cast checks nothing at run time, so an
    // entry inserted earlier in the list means changing this index too.
    EXPECT_EQ(static_cast<const BoosterStockCommand&>(*records[24]).stock(), 3);
}

// A record class of its own that carries another class's name text.
class ImpostorSwap : public ModelCommand {
public:
    // The same characters as SwapCommand's name, but held in a string object of its own.
    static inline const std::string NAME = "SwapCommand";
    ImpostorSwap() : ModelCommand(NAME) {}
};

// Expects as to return the record itself for its own class and null for others, even where the
// name text or the base class is the same.
TEST(ModelCommands, AsKnowsARecordByItsClassNotByItsNameText) {
    const BoardPiece piece(1);
    const SwapCommand swap(1, GridPoint{}, GridPoint{}, 2, GridPoint{}, GridPoint{});
    const ImpostorSwap impostor;
    const MergeMatchCommand merge(piece, GridPoint{});
    // If the texts differed, the null results below would say nothing about names, so the test
    // stops here in that case.
    ASSERT_EQ(impostor.name(), swap.name());
    EXPECT_EQ(swap.as<SwapCommand>(), &swap);
    EXPECT_EQ(impostor.as<SwapCommand>(), nullptr);
    // The mix-up is tried in both directions, as either class could be the one asked for.
    EXPECT_EQ(swap.as<ImpostorSwap>(), nullptr);
    EXPECT_EQ(merge.as<MergeMatchCommand>(), &merge);
    EXPECT_EQ(merge.as<StandardMatchCommand>(), nullptr) << "a sibling of the same base";
}

TEST(ModelCommands, PointTextsAndDebugSnapshots) {
    // Coordinates are rounded down: -0.5 gives -1, where cutting off the fraction would give 0,
    // and 2.7 gives 2, where rounding to the nearest would give 3.
    EXPECT_EQ(ModelCommand::pointToString(-0.5, 1.2), "-1,1");
    EXPECT_EQ(ModelCommand::pointToString(2.7, 3), "2,3");
    EXPECT_EQ(ModelCommand::pointFromString("3,4"), (GridPoint{3, 4}));
    const BoardPiece a(4), b(9);
    // The list holds the pieces' ids, in the order in which the pieces are passed.
    EXPECT_EQ(ModelCommand::piecesToString({&a, &b}), "[4,9]");
    const DebugCommand debug;
    // Caught by hand because the message is checked as well as the type. ADD_FAILURE is reached
    // only if nothing was thrown.
    try {
        debug.snapshots();
        ADD_FAILURE();
    } catch (const ModelSnapshotsUnavailable& e) {
        EXPECT_STREQ(e.what(), "Model snapshots available only in debug version");
    }
    EXPECT_THROW(debug.lastSnapshot(), ModelSnapshotsUnavailable);
}

} // namespace
} // namespace zarrow
