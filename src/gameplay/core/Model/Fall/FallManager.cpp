#include "gameplay/core/Model/Fall/FallManager.h"
#include "platform/core/ResetRegistry.h"

#include "gameplay/core/Model/Commands/FallCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/util/Random.h"
#include "gameplay/core/Model/PooledAllocator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace zarrow {

namespace {

// The cells a pass may move pieces within: the window's columns, its rows from `top`, and the board.
struct Range {
    int32_t minX, maxX, top, maxY;

    Range(const GameBoard& board, const Bounds& window)
        : minX(std::max(window.minX(), 0)), maxX(std::min(window.maxX(), board.boardWidth())),
          top(std::max(FallManager::petMode ? 0 : window.minY(), 0)), maxY(std::min(window.maxY(), board.boardHeight())) {}

    bool contains(int32_t x, int32_t y) const { return x >= minX && x < maxX && y >= top && y < maxY; }
};

// The cell a piece arriving at (x, y) lands on, if any.
inline bool landingCell(const GameBoard& board, const Range& range, int32_t x, int32_t y, GridPoint& cell) {
    if (!range.contains(x, y)) return false;
    const BoardTile* tile = board.tile(x, y);
    // Passable cells (holes that are no obstacle) are fallen through in one move.
    while (tile->isHollow() && !tile->isObstacle()) {
        if (!range.contains(x, ++y)) return false;
        tile = board.tile(x, y);
    }
    if (tile->isObstacle() || tile->piece()) return false;
    cell = GridPoint{x, y};
    return true;
}

// The cells a piece standing at `at` may move to next, in the order a draw picks from; returns how many.
inline size_t nextCells(const GameBoard& board, const Range& range, GridPoint at, bool straight,
                        std::array<GridPoint, 2>& cells) {
    size_t count = 0;
    if (straight) {
        count += landingCell(board, range, at.x, at.y + 1, cells[count]);
    } else {
        count += landingCell(board, range, at.x - 1, at.y + 1, cells[count]);
        count += landingCell(board, range, at.x + 1, at.y + 1, cells[count]);
    }
    return count;
}

// For every column, a row at or above which no free playable cell lies; only a piece above it can land in the
// column. The row may stay too low as pieces move in, which only costs a full look.
class FreeCells {
public:
    FreeCells(const GameBoard& board, const Range& range) : m_range(range), m_lowest(storage()) {
        m_lowest.assign(static_cast<size_t>(std::max(range.maxX - range.minX, 0)) + 2, -1);
        for (int32_t x = range.minX; x < range.maxX; ++x) {
            if (board.freeCellsInColumn(x) == 0) continue;
            for (int32_t y = range.maxY - 1; y >= range.top; --y) {
                const BoardTile* tile = board.tile(x, y);
                if (tile->isPlayable() && !tile->piece()) {
                    at(x) = y;
                    break;
                }
            }
        }
    }
    // The lowest free cell of all columns; pieces at or below it cannot move.
    int32_t deepest() const { return *std::max_element(m_lowest.begin(), m_lowest.end()); }
    // The first column from x on where a piece of row y may land (a free cell below it, or below a neighbour for
    // sideways moves, may exist); maxX for none. The columns beside the range read as full.
    int32_t nextMayLand(int32_t x, int32_t y, bool straight) const {
        for (; x < m_range.maxX; ++x)
            if (straight ? at(x) > y : at(x - 1) > y || at(x + 1) > y) return x;
        return x;
    }
    // The same for a whole row at once, when the range has at most 64 columns: bit k for column minX + k. Moves
    // within the row leave it true: freed() lifts a column's row to at most the row itself.
    static constexpr int32_t MASK_COLUMNS = 64;
    uint64_t mayLand(int32_t y, bool straight) const {
        const int32_t width = m_range.maxX - m_range.minX;
        if (width <= 0) return 0;
        const int32_t* lowest = m_lowest.data() + 1;
        uint64_t below = 0;
        for (int32_t k = 0; k < width; ++k) below |= static_cast<uint64_t>(lowest[k] > y) << k;
        if (straight) return below;
        const uint64_t columns = width == MASK_COLUMNS ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
        return ((below << 1) | (below >> 1)) & columns;
    }
    void freed(int32_t x, int32_t y) { at(x) = std::max(at(x), y); }

private:
    int32_t& at(int32_t x) { return m_lowest[static_cast<size_t>(x - m_range.minX + 1)]; }
    int32_t at(int32_t x) const { return m_lowest[static_cast<size_t>(x - m_range.minX + 1)]; }

    // One buffer for every pass: passes never nest.
    static std::vector<int32_t>& storage() {
        static std::vector<int32_t> buffer;
        return buffer;
    }

    Range m_range;
    std::vector<int32_t>& m_lowest;
};

// The index of the next cell among `count`; a draw is taken even when there is one cell, for the sequence's sake.
inline size_t pick(size_t count) {
    if (count == 1) {
        Random::random();
        return 0;
    }
    return static_cast<size_t>(Random::random() * static_cast<double>(count));
}

// The cells looked at lie below the piece, so the piece's path is found without moving it step by step, and it moves
// once to where it ends. `cells` holds the `count` (at least one) cells it may move to first.
void walk(GameBoard& board, const Range& range, BoardPiece& piece, bool straight, GridPoint at,
          std::array<GridPoint, 2>& cells, size_t count, FallTrajectory& path) {
    path.addControlPoint(at);
    do {
        at = cells[pick(count)];
        path.addControlPoint(at);
        count = nextCells(board, range, at, straight, cells);
    } while (count > 0);
    piece.moveToTile(*board.tile(at.x, at.y));
}

} // namespace

bool FallManager::checkBounds(int32_t x, int32_t y, const Bounds& window) {
    return checkBounds(GameBoard::current(), x, y, window);
}

std::optional<GridPoint> FallManager::populatePossiblePositions(int32_t x, int32_t y, const Bounds& window) {
    GameBoard& board = GameBoard::current();
    GridPoint cell;
    if (!landingCell(board, Range(board, window), x, y, cell)) return std::nullopt;
    return cell;
}

std::optional<FallTrajectory> FallManager::makePieceFall(BoardPiece& piece, bool straight, const Bounds& window) {
    GameBoard& board = GameBoard::current();
    const Range range(board, window);
    const GridPoint at{piece.currentTile()->x(), piece.currentTile()->y()};
    std::array<GridPoint, 2> cells{};
    const size_t count = nextCells(board, range, at, straight, cells);
    if (count == 0) return std::nullopt;
    std::optional<FallTrajectory> path(std::in_place, piece);
    walk(board, range, piece, straight, at, cells, count, *path);
    return path;
}

void FallManager::makePieceFall(BoardPiece& piece, bool straight, const Bounds& window, FallTrajectory& path) {
    GameBoard& board = GameBoard::current();
    const Range range(board, window);
    const GridPoint at{piece.currentTile()->x(), piece.currentTile()->y()};
    std::array<GridPoint, 2> cells{};
    const size_t count = nextCells(board, range, at, straight, cells);
    if (count == 0) return path.addControlPoint(at);
    walk(board, range, piece, straight, at, cells, count, path);
}

bool FallManager::performFallVertical(ModelCommandList& commands) { return performPass(commands, false); }

bool FallManager::performFallSideways(ModelCommandList& commands) { return performPass(commands, true); }

bool FallManager::performPass(ModelCommandList& commands, bool sideways) {
    GameBoard& board = GameBoard::current();
    const Range range(board, board.getProcessingBounds());
    if (board.freeCells() == 0) return false;
    FreeCells free(board, range);
    std::shared_ptr<FallCommand> record;
    auto moveFrom = [&](int32_t x, int32_t y, bool straight) {
        BoardTile* tile = board.tile(x, y);
        if (tile->isObstacle() || tile->isHollow() || !tile->piece()) return;
        std::array<GridPoint, 2> cells;
        size_t count = nextCells(board, range, GridPoint{x, y}, straight, cells);
        if (count == 0) return;
        BoardPiece& piece = *tile->piece();
        // The path starts where the piece believes it stands.
        GridPoint at{x, y};
        if (const BoardTile* from = piece.currentTile(); from != tile) {
            at = GridPoint{from->x(), from->y()};
            if ((count = nextCells(board, range, at, straight, cells)) == 0) return;
        }
        free.freed(x, y);
        if (!record) record = makePooled<FallCommand>();
        walk(board, range, piece, straight, at, cells, count, record->addTrajectory(piece));
    };
    const bool masked = range.maxX - range.minX <= FreeCells::MASK_COLUMNS;
    auto moveRow = [&](int32_t y, bool straight) {
        if (masked) {
            for (uint64_t columns = free.mayLand(y, straight); columns; columns &= columns - 1)
                moveFrom(range.minX + std::countr_zero(columns), y, straight);
            return;
        }
        for (int32_t x = free.nextMayLand(range.minX, y, straight); x < range.maxX;
             x = free.nextMayLand(x + 1, y, straight))
            moveFrom(x, y, straight);
    };
    // Rows at or below the deepest free cell hold no piece that can move.
    for (int32_t y = std::min(range.maxY - 1, free.deepest() - 1); y >= range.top; --y) {
        moveRow(y, true);
        if (sideways) moveRow(y, false);
    }
    if (!record) return false;
    commands.push_back(std::move(record));
    return true;
}

} // namespace zarrow

namespace {
// Set by the level that has pets.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Pet mode",
    [] {
        zarrow::FallManager::petMode = false;
    });
} // namespace
