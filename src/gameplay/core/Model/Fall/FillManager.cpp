/*
 * Drops new pieces into the window's open cells and records their paths in one FillCommand. A
 * first scan lists the spawn cells, row by row from the top. Then a random spawn cell is drawn
 * again and again: if it is free, a piece is made there and falls straight down through
 * FallManager, and if it is full, it leaves the list. The loop ends when the list is empty. Spawn
 * choice and falls draw from the same Random sequence, so the order of the calls decides the
 * outcome.
 */
#include "gameplay/core/Model/Fall/FillManager.h"

#include "platform/core/ResetRegistry.h"

#include "gameplay/core/Model/Commands/FillCommand.h"
#include "gameplay/core/Model/Fall/FallManager.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/IPets.h"
#include "gameplay/core/Model/States/Pieces/NormalState.h"
#include "gameplay/core/Model/States/Pieces/PetState.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/Random.h"
#include "gameplay/core/Model/PooledAllocator.h"

#include <vector>

namespace zarrow {

namespace {

// A cell where pieces enter, with the number made there so far in this pass; the count sets how
// high above the cell the next one starts.
struct SpawnCell {
    BoardTile* tile;
    int32_t made;
};

bool goalOrPipe(TileStateKind kind) {
    switch (kind) {
    case TileStateKind::Prize:
    case TileStateKind::Potion:
    case TileStateKind::TreasureChest:
    case TileStateKind::SourcePipe:
    case TileStateKind::FloodedSourcePipe:
    case TileStateKind::Pipe: return true;
    default: return false;
    }
}

// (x, y) lies in the window and on the board.
bool isSpawnCell(const GameBoard& board, int32_t x, int32_t y, const Bounds& window) {
    const BoardTile* cell = board.tile(x, y);
    if (cell->piece() || cell->isHollow()) return false;
    // With no cell of the window above it, the cell hangs from the top edge.
    if (!FallManager::checkBounds(board, x, y - 1, window)) return true;
    const BoardTile* above = board.tile(x, y - 1);
    if (above->isSpawner()) return true;
    if (!goalOrPipe(above->kind())) return false;
    // Nothing playable between the goal cell and the row under the window's top row.
    for (int32_t k = y - 1; k > window.minY(); --k)
        if (FallManager::checkBounds(board, x, k, window) && !board.tile(x, k)->isHollow()) return false;
    // With the window's top row at 2 and the cell at row 5, rows 4 and 3 were looked at, the goal
    // cell's own row included, and row 2 was not.
    return true;
}

// One set of buffers for every pass: passes never nest. A new run starts with none.
struct FillBuffers {
    std::vector<SpawnCell> spawns;
    std::vector<int32_t> columns;
};
FillBuffers& fillBuffers() {
    static FillBuffers buffers;
    return buffers;
}
const bool registered = platform::ResetRegistry::add("Fill buffers", [] { fillBuffers() = FillBuffers{}; });

} // namespace

bool FillManager::performFillProcess(ModelCommandList& commands) {
    GameBoard& board = GameBoard::current();
    const Bounds window = board.getProcessingBounds();
    if (board.freeCells() == 0) return false;
    std::vector<SpawnCell>& spawns = fillBuffers().spawns;
    spawns.clear();
    // Cells off the board are never spawn cells, nor are cells of columns where every cell is hollow or holds a piece.
    const Bounds cells = board.clamp(window);
    std::vector<int32_t>& columns = fillBuffers().columns;
    columns.clear();
    for (int32_t x = cells.minX(); x < cells.maxX(); ++x)
        if (board.openCellsInColumn(x) > 0) columns.push_back(x);
    for (int32_t y = cells.minY(); y < cells.maxY(); ++y)
        for (int32_t x : columns)
            if (isSpawnCell(board, x, y, window)) spawns.push_back({board.tile(x, y), 0});
    // Leaving here takes no random draw and adds no record.
    if (spawns.empty()) return false;

    ILevelController* controller = GameResolver::controller();
    IPets* pets = controller ? &controller->pets() : nullptr;
    auto record = makePooled<FillCommand>();
    while (!spawns.empty()) {
        // The draw is scaled to the list: with three cells, 0.5 gives 1.5 and so index 1. A draw
        // that hits a full cell is used up too.
        const auto index = static_cast<size_t>(Random::random() * static_cast<double>(spawns.size()));
        SpawnCell& spawn = spawns[index];
        // A cell stays listed while its pieces fall away from it, and goes once one comes to rest
        // there. Each round fills a free cell or shortens the list, so the loop ends.
        if (spawn.tile->piece()) {
            spawns.erase(spawns.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        const int32_t n = ++spawn.made;
        BoardTile& cell = *spawn.tile;
        BoardPiece& piece = BoardPiece::create();
        if (pets && pets->shouldSpawn()) {
            piece.setColor(&JewelColor::PET);
            piece.setState(makePooled<PetState>(&piece));
            pets->petSpawned(piece);
        } else {
            piece.setColor(JewelColor::getRandomColor());
            piece.setState(makePooled<NormalState>(&piece));
        }
        // The piece must stand on its cell before the path is begun, as makePieceFall starts from
        // the piece's current tile.
        piece.moveToTile(cell);
        // The piece enters from n cells above its spawn cell.
        FallTrajectory& path = record->addTrajectory(piece);
        // For the first piece of spawn cell (3, 0) that falls to row 2, the path reads (3, -1),
        // (3, 0), (3, 1), (3, 2); the second piece starts at (3, -2).
        path.addControlPoint({cell.x(), cell.y() - n});
        FallManager::makePieceFall(piece, true, window, path);
        path.setFadeInRow(cell.y());
    }
    commands.push_back(std::move(record));
    return true;
}

} // namespace zarrow
