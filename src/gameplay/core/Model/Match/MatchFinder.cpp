#include "gameplay/core/Model/Match/MatchFinder.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchManager.h"
#include "gameplay/core/util/Random.h"

#include <vector>

namespace zarrow {

namespace {

// The runs of the window, read once for both axes: for every cell, whether it is the third of three valid cells of
// one colour along its row (ending there from the left) and along its column (from above). The first such cell in a
// line's walking order is where a walk that counts equal colours reaches three. A second window request that
// returns the same rectangle has not changed the board, so the reading still holds.
class WindowRuns {
public:
    void read(GameBoard& board, const Bounds& window) {
        m_window = window;
        m_height = window.height();
        const size_t size = static_cast<size_t>(window.width() * m_height);
        m_cells.resize(size);
        const int32_t frame = Time::i().frameCount();
        size_t i = 0;
        for (int32_t x = window.minX(); x < window.maxX(); ++x)
            for (int32_t y = window.minY(); y < window.maxY(); ++y, ++i) {
                Cell& cell = m_cells[i];
                cell.tile = MatchManager::validAsTile(board.tile(x, y), frame); // the window lies on the board
                cell.colour = cell.tile ? cell.tile->piece()->color() : nullptr;
                // Worked out without branching on the colours, which follow no pattern.
                const bool valid = cell.tile != nullptr;
                const bool third = m_height > 0 && y >= window.minY() + 2;
                const bool left = x >= window.minX() + 2;
                cell.endsColumnRun = third && valid && ends(cell, m_cells[i - 1], m_cells[i - 2]);
                cell.endsRowRun = left && valid &&
                                  ends(cell, m_cells[i - static_cast<size_t>(m_height)],
                                       m_cells[i - static_cast<size_t>(2 * m_height)]);
            }
        m_read = true;
    }
    bool holds(const Bounds& window) const { return m_read && m_window.equals(&window); }
    void forget() { m_read = false; }

    BoardTile* firstRun(bool rows, int32_t line) const {
        if (rows) {
            for (int32_t x = m_window.minX(); x < m_window.maxX(); ++x)
                if (const Cell& c = at(x, line); c.endsRowRun) return c.tile;
        } else {
            for (int32_t y = m_window.minY(); y < m_window.maxY(); ++y)
                if (const Cell& c = at(line, y); c.endsColumnRun) return c.tile;
        }
        return nullptr;
    }

private:
    struct Cell {
        BoardTile* tile = nullptr; // null: not a valid cell
        const JewelColor* colour = nullptr;
        bool endsRowRun = false;
        bool endsColumnRun = false;
    };

    static bool ends(const Cell& cell, const Cell& last, const Cell& before) {
        return (last.tile != nullptr) & (before.tile != nullptr) & (cell.colour == last.colour) &
               (last.colour == before.colour);
    }
    const Cell& at(int32_t x, int32_t y) const {
        return m_cells[static_cast<size_t>((x - m_window.minX()) * m_height + (y - m_window.minY()))];
    }

    Bounds m_window;
    int32_t m_height = 0;
    bool m_read = false;
    std::vector<Cell> m_cells;
};

BoardTile* scanAxis(GameBoard& board, bool rows, WindowRuns& runs) {
    const Bounds window = board.clamp(board.getProcessingBounds());
    if (!runs.holds(window)) runs.read(board, window);
    const int32_t min = rows ? window.minY() : window.minX();
    const int32_t max = rows ? window.maxY() : window.maxX();
    const int32_t start = min + static_cast<int32_t>((max - min) * Random::random());
    for (int32_t line = start; line < max; ++line)
        if (BoardTile* found = runs.firstRun(rows, line)) return found;
    for (int32_t line = min; line < start; ++line)
        if (BoardTile* found = runs.firstRun(rows, line)) return found;
    return nullptr;
}

} // namespace

BoardTile* MatchFinder::findMatch() {
    // One buffer for every search: searches never nest.
    static WindowRuns runs;
    runs.forget();
    GameBoard& board = GameBoard::current();
    const bool rowsFirst = Random::random() > 0.5;
    if (BoardTile* found = scanAxis(board, rowsFirst, runs)) return found;
    return scanAxis(board, !rowsFirst, runs);
}

} // namespace zarrow
