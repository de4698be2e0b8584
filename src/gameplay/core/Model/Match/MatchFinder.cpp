#include "gameplay/core/Model/Match/MatchFinder.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchManager.h"
#include "gameplay/core/util/Random.h"

#include <algorithm>
#include <vector>

namespace zarrow {

namespace {

// The window's valid cells, read once for both axes: a key per cell (its colour, null for a cell that is not valid)
// with two rows and two columns of invalid cells before the window, so that a run of three ending at a cell is three
// equal keys looked up without bounds checks. The first such cell in a line's walking order is where a walk that
// counts equal colours reaches three. A second window request that returns the same rectangle has not changed the
// board, so the reading still holds.
class WindowRuns {
public:
    void read(GameBoard& board, const Bounds& window) {
        m_window = window;
        m_width = std::max(window.width(), 0);
        m_height = std::max(window.height(), 0);
        const size_t size = static_cast<size_t>((m_width + PAD) * (m_height + PAD));
        // The padding stays null from here on: reads of the same shape only write the window's cells.
        if (m_keys.size() != size || m_stride != m_height + PAD) {
            m_stride = m_height + PAD;
            m_keys.assign(size, nullptr);
            m_tiles.assign(size, nullptr);
        }
        const int32_t frame = Time::i().frameCount();
        for (int32_t x = 0; x < m_width; ++x) {
            size_t i = index(x, 0);
            for (int32_t y = 0; y < m_height; ++y, ++i) {
                // The window lies on the board.
                BoardTile* tile = MatchManager::validAsTile(board.tile(x + window.minX(), y + window.minY()), frame);
                m_tiles[i] = tile;
                const JewelColor* colour = tile ? tile->piece()->color() : nullptr;
                m_keys[i] = !tile ? nullptr : colour ? static_cast<const void*>(colour) : &NO_COLOUR;
            }
        }
        m_read = true;
    }
    bool holds(const Bounds& window) const { return m_read && m_window.equals(&window); }
    void forget() { m_read = false; }

    BoardTile* firstRun(bool rows, int32_t line) const {
        const size_t step = rows ? static_cast<size_t>(m_stride) : 1;
        size_t i = rows ? index(0, line - m_window.minY()) : index(line - m_window.minX(), 0);
        const int32_t length = rows ? m_width : m_height;
        for (int32_t k = 0; k < length; ++k, i += step) {
            const void* key = m_keys[i];
            if (key && key == m_keys[i - step] && key == m_keys[i - 2 * step]) return m_tiles[i];
        }
        return nullptr;
    }

private:
    static constexpr int32_t PAD = 2;
    // The key of a valid cell whose piece has no colour: such cells match one another.
    static inline const char NO_COLOUR = 0;

    size_t index(int32_t x, int32_t y) const { return static_cast<size_t>((x + PAD) * m_stride + y + PAD); }

    Bounds m_window;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_stride = 0;
    bool m_read = false;
    std::vector<const void*> m_keys;
    std::vector<BoardTile*> m_tiles;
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
