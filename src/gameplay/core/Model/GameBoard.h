#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/ModelSnapshot.h"
#include "gameplay/core/util/Bounds.h"
#include "platform/object/XmlElement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class BubbleTileCommand;
class IBoundsDetector;
class InitializationCommand;
class JewelColor;
class SwapCommand;
class TileType;

class GameBoard;
// Fills a freshly made board and the level-start record from the level's data (the level parser).
using BoardParser = std::function<void(GameBoard&, InitializationCommand&)>;

// One level's grid of tiles, each with a tile state and at most one piece; the processing window, the visit mark
// and the board's elementary changes and queries.
class GameBoard {
    friend class BoardTile;

public:
    GameBoard();
    ~GameBoard();
    GameBoard(const GameBoard&) = delete;
    GameBoard& operator=(const GameBoard&) = delete;

    // The running level's board; throws std::logic_error when no level runs.
    static GameBoard& current();
    static GameBoard* currentOrNull();

    // Keeps the detector, has the parser fill the board and the record, then removes ready-made runs.
    void init(const BoardParser& parser, IBoundsDetector* detector, InitializationCommand& record);
    void createBoard(int32_t columns, int32_t rows);
    BoardTile& createAndAddTile(int32_t x, int32_t y);
    BoardPiece& createAndAddPiece(int32_t x, int32_t y, const JewelColor* color);

    IBoundsDetector* boundsDetector() const { return m_detector; }
    void setBoundsDetector(IBoundsDetector* detector) { m_detector = detector; }
    // The detector's current window, asked anew at every call.
    Bounds getProcessingBounds();

    int32_t processMark() const { return m_processMark; }
    void adviceNewMarkProcess() { ++m_processMark; }
    // Restarts the visit mark from 1 over the window; runs at the start of every player operation.
    void initializePlayerMove();

    // Exchanges the pieces of two cells (both must hold one) and records it as the current swap.
    std::shared_ptr<SwapCommand> swap(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The magic flow reaches the cell (row first). Throws ModelInputError for a cell of no tile, as bubbleTile does.
    void floodTile(int32_t row, int32_t column);
    // A bubble from a wand star lands: rock becomes a bubble.
    std::shared_ptr<BubbleTileCommand> bubbleTile(int32_t x, int32_t y);

    bool allPiecesStatic();
    bool allBombsToExplode();
    bool hasMorePipesThanPieces(const Bounds& window) const;
    // Null outside the grid.
    const TileVO* getTileVO(int32_t x, int32_t y);
    // A random cell within the radius whose state has the name, or null.
    const TileVO* pickRandomNeighbour(int32_t x, int32_t y, int32_t radius, const std::string& stateName);
    int32_t clearedBonus() const;
    int32_t percentageCleared() const;

    int32_t boardWidth() const { return m_width; }
    int32_t boardHeight() const { return m_height; }
    bool inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // The tile at (x, y), which must lie on the board.
    BoardTile* tile(int32_t x, int32_t y) { return cellTile(x, y); }
    const BoardTile* tile(int32_t x, int32_t y) const { return cellTile(x, y); }
    // The tile at (x, y), or null off the board.
    BoardTile* tileAt(int32_t x, int32_t y) { return inside(x, y) ? tile(x, y) : nullptr; }
    const BoardTile* tileAt(int32_t x, int32_t y) const { return inside(x, y) ? tile(x, y) : nullptr; }

    // The checks of the model's entry points, each the reason an operation may not go ahead, or "" when it may.
    // A cell the model acts on lies on the board and has a tile.
    std::string cellRefusal(int32_t x, int32_t y) const;
    // A player's swap: two cells side by side, each with a tile that is not hollow and holds a piece. The controller
    // drops a swap that fails it; the model refuses one.
    std::string swapRefusal(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    bool canSwap(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const { return swapRefusal(x1, y1, x2, y2).empty(); }
    // Whether two cells share a side.
    static bool neighbours(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // The piece registered with that id; null once it has left the board (or for an unknown id).
    BoardPiece* pieceDictionary(int32_t id);
    const BoardPiece* pieceDictionary(int32_t id) const;
    // Makes a piece with that id, owned by the board and entered in the dictionary.
    BoardPiece& registerPiece(int32_t id);
    // Takes a piece off the board: its dictionary entry becomes null and its tile's piece null. It stays readable
    // until releaseRemovedPieces(), which the model runs between operations.
    void removePiece(BoardPiece& piece);
    void releaseRemovedPieces();

    // Cells that are neither hollow nor an obstacle and hold no piece, over the whole board: with none, no piece
    // can fall and nothing is refilled.
    int32_t freeCells() const { return m_freeCells; }
    // The same for one column.
    int32_t freeCellsInColumn(int32_t x) const { return m_columnFreeCells[static_cast<size_t>(x)]; }
    // Cells that are not hollow and hold no piece (free cells and empty obstacles) in one column: only there can a
    // piece be made.
    int32_t openCellsInColumn(int32_t x) const { return m_columnOpenCells[static_cast<size_t>(x)]; }
    // A tile that is not hollow gained (delta -1) or lost (+1) its piece, or became or stopped being such a tile.
    void countOpenCell(const BoardTile& tile, int32_t delta) {
        const auto x = static_cast<size_t>(tile.x());
        m_columnOpenCells[x] += delta;
        if (tile.isObstacle()) return;
        m_freeCells += delta;
        m_columnFreeCells[x] += delta;
    }

    // The window cut to the board, for loops that then index the grid unchecked.
    Bounds clamp(const Bounds& window) const;

    // Change tracking for readers that keep a copy of the cells between calls (the match finder). A cell changes
    // when its piece, its tile state or its piece's colour or match flag does. The layout id is new for every board
    // and every rebuilt grid: a reader holding another id reads everything again.
    uint64_t layoutId() const { return m_layoutId; }
    void cellChanged(BoardTile& tile) {
        if (tile.m_changed) return;
        tile.m_changed = true;
        m_changedCells.push_back(&tile);
    }
    // The changed tiles, each once, since the last clearChangedCells().
    const std::vector<BoardTile*>& changedCells() const { return m_changedCells; }
    void clearChangedCells() {
        for (BoardTile* tile : m_changedCells) tile->m_changed = false;
        m_changedCells.clear();
    }

    // Debugging aids, for the records' snapshots and for record and replay; nothing in play calls them.
    // A picture of the window.
    ModelSnapshot createSnapshot(const std::string& title);
    // The window's tiles, with their pieces, as an element "snapshot" appended to parent: "minX", "minY", "maxX",
    // "maxY" and one "row" element per row.
    platform::XmlElement createXMLSnapshot(platform::XmlElement parent);
    // Puts the tiles of such an element into the grid, in place of what stands there. The whole element is checked
    // first: on a fault (ModelXmlError) the board is unchanged.
    void consumeXMLSnapshot(const platform::XmlElement& snapshot);
    // The checks of consumeXMLSnapshot that hold for the level's grid whatever stands on it: the window, the cells
    // and their ids, the names of states and colours.
    void checkXMLSnapshot(const platform::XmlElement& snapshot) const;

private:
    const BoardTile* cell(int32_t index) const { return m_cells[static_cast<size_t>(index)] ? &*m_cells[static_cast<size_t>(index)] : nullptr; }
    BoardTile* cellTile(int32_t x, int32_t y) const {
        std::optional<BoardTile>& cell = m_cells[static_cast<size_t>(x * m_height + y)];
        return cell ? &*cell : nullptr;
    }
    BoardPiece* registeredPiece(int32_t id) const;

    int32_t m_width = 0;
    int32_t m_height = 0;
    // Column by column, in one block: the engine's loops walk it all the time.
    std::unique_ptr<std::optional<BoardTile>[]> m_cells;
    IBoundsDetector* m_detector = nullptr;
    int32_t m_processMark = 0;
    int32_t m_freeCells = 0;
    std::vector<int32_t> m_columnFreeCells;
    std::vector<int32_t> m_columnOpenCells;
    uint64_t m_layoutId;
    std::vector<BoardTile*> m_changedCells;
    // Pieces live in blocks of slots that are reused once released, so the pieces of a board stay close together.
    using PieceSlot = std::optional<BoardPiece>;
    static constexpr size_t PIECE_BLOCK = 64;
    std::vector<std::unique_ptr<PieceSlot[]>> m_pieceBlocks;
    std::vector<PieceSlot*> m_freeSlots;
    std::vector<PieceSlot*> m_pieces; // by id; null once the piece has left the board
    std::vector<PieceSlot*> m_removed;
};

} // namespace zarrow
