#include "gameplay/core/Model/Fall/FallManager.h"

#include "gameplay/core/Model/Commands/FallCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/util/Random.h"
#include "gameplay/core/Model/PooledAllocator.h"

#include <algorithm>
#include <array>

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

std::optional<GridPoint> landingCell(const GameBoard& board, const Range& range, int32_t x, int32_t y) {
    if (!range.contains(x, y)) return std::nullopt;
    const BoardTile* tile = board.tile(x, y);
    // Passable cells (holes that are no obstacle) are fallen through in one move.
    while (tile->isHollow() && !tile->isObstacle()) {
        if (!range.contains(x, ++y)) return std::nullopt;
        tile = board.tile(x, y);
    }
    if (tile->isObstacle() || tile->piece()) return std::nullopt;
    return GridPoint{x, y};
}

// For every column, a row at or above which no free playable cell lies; only a piece above it can land in the
// column. The row may stay too low as pieces move in, which only costs a full look.
class FreeCells {
public:
    FreeCells(const GameBoard& board, const Range& range) : m_range(range), m_lowest(storage()) {
        m_lowest.assign(static_cast<size_t>(std::max(range.maxX - range.minX, 0)) + 2, -1);
        for (int32_t x = range.minX; x < range.maxX; ++x)
            for (int32_t y = range.maxY - 1; y >= range.top; --y) {
                const BoardTile* tile = board.tile(x, y);
                if (tile->isPlayable() && !tile->piece()) {
                    at(x) = y;
                    break;
                }
            }
    }
    // The lowest free cell of all columns; pieces at or below it cannot move.
    int32_t deepest() const { return *std::max_element(m_lowest.begin(), m_lowest.end()); }
    // A free cell below row y in column x may exist.
    bool below(int32_t x, int32_t y) const { return x >= m_range.minX && x < m_range.maxX && at(x) > y; }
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

std::optional<FallTrajectory> fall(GameBoard& board, const Range& range, BoardPiece& piece, bool straight) {
    std::optional<FallTrajectory> trajectory;
    for (;;) {
        const BoardTile* at = piece.currentTile();
        std::array<GridPoint, 2> candidates{};
        size_t count = 0;
        if (straight) {
            if (auto p = landingCell(board, range, at->x(), at->y() + 1)) candidates[count++] = *p;
        } else {
            if (auto p = landingCell(board, range, at->x() - 1, at->y() + 1)) candidates[count++] = *p;
            if (auto p = landingCell(board, range, at->x() + 1, at->y() + 1)) candidates[count++] = *p;
        }
        if (count == 0) return trajectory;
        if (!trajectory) {
            trajectory.emplace(piece);
            trajectory->addControlPoint({at->x(), at->y()});
        }
        const GridPoint to = candidates[static_cast<size_t>(Random::random() * static_cast<double>(count))];
        piece.moveToTile(*board.tile(to.x, to.y));
        trajectory->addControlPoint(to);
    }
}

} // namespace

bool FallManager::checkBounds(int32_t x, int32_t y, const Bounds& window) {
    return checkBounds(GameBoard::current(), x, y, window);
}

std::optional<GridPoint> FallManager::populatePossiblePositions(int32_t x, int32_t y, const Bounds& window) {
    GameBoard& board = GameBoard::current();
    return landingCell(board, Range(board, window), x, y);
}

std::optional<FallTrajectory> FallManager::makePieceFall(BoardPiece& piece, bool straight, const Bounds& window) {
    GameBoard& board = GameBoard::current();
    return fall(board, Range(board, window), piece, straight);
}

bool FallManager::performFallVertical(ModelCommandList& commands) { return performPass(commands, false); }

bool FallManager::performFallSideways(ModelCommandList& commands) { return performPass(commands, true); }

bool FallManager::performPass(ModelCommandList& commands, bool sideways) {
    GameBoard& board = GameBoard::current();
    const Range range(board, board.getProcessingBounds());
    if (board.freeCells() == 0) return false;
    FreeCells free(board, range);
    std::shared_ptr<FallCommand> record;
    auto moveRow = [&](int32_t y, bool straight) {
        for (int32_t x = range.minX; x < range.maxX; ++x) {
            const bool mayLand = straight ? free.below(x, y) : free.below(x - 1, y) || free.below(x + 1, y);
            if (!mayLand) continue;
            BoardTile* tile = board.tile(x, y);
            if (tile->isObstacle() || tile->isHollow() || !tile->piece()) continue;
            if (auto path = fall(board, range, *tile->piece(), straight)) {
                free.freed(x, y);
                if (!record) record = makePooled<FallCommand>();
                record->addTrajectory(std::move(*path));
            }
        }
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
