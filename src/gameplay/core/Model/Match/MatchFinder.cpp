#include "gameplay/core/Model/Match/MatchFinder.h"

#include "platform/core/ResetRegistry.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchManager.h"
#include "gameplay/core/util/Random.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace zarrow {

namespace {

// A copy of the window's valid cells kept between searches: a key per cell (its colour, null for a cell that is not
// valid) with two rows and two columns of invalid cells before the window, so that a run of three ending at a cell is
// three equal keys looked up without bounds checks, and for every row and column its first run in walking order,
// found again only after a key of the line changed.
// A cell's key follows from its tile, its piece and the validator's answer for the piece, which is kept per piece
// and frame. So the cells the board reports as changed are read again, and in a new frame every piece of the window
// is asked again (as a full read would); a new window or board reads everything.
class WindowRuns {
public:
    // Brings the copy up to date with the board and forgets the board's changes.
    void sync(GameBoard& board, const Bounds& window) {
        const int32_t frame = Time::i().frameCount();
        m_validator = BoardPiece::currentValidator();
        if (board.layoutId() != m_layout || !m_window.equals(&window)) {
            readAll(board, window, frame);
        } else {
            for (const BoardTile* tile : board.changedCells()) {
                const int32_t x = tile->x() - window.minX();
                const int32_t y = tile->y() - window.minY();
                if (x >= 0 && y >= 0 && x < m_width && y < m_height) readCell(board, x, y);
            }
            if (frame != m_frame) {
                m_frame = frame;
                judgeAll();
            } else {
                for (int32_t cell : m_unjudged) {
                    const auto i = static_cast<size_t>(cell);
                    const int32_t x = static_cast<int32_t>(i / static_cast<size_t>(m_stride)) - PAD;
                    judge(i, x, static_cast<int32_t>(i % static_cast<size_t>(m_stride)) - PAD);
                }
            }
        }
        m_unjudged.clear();
        board.clearChangedCells();
    }

    // The third cell of the line's first run (board coordinates), or null.
    BoardTile* firstRun(bool rows, int32_t line) {
        int32_t& known = rows ? m_rowRuns[static_cast<size_t>(line - m_window.minY())]
                              : m_columnRuns[static_cast<size_t>(line - m_window.minX())];
        if (known == UNKNOWN) known = scan(rows, line);
        return known == NONE ? nullptr : m_tiles[static_cast<size_t>(known)];
    }

private:
    static constexpr int32_t PAD = 2;
    static constexpr int32_t UNKNOWN = -2;
    static constexpr int32_t NONE = -1;
    // The key of a valid cell whose piece has no colour: such cells match one another.
    static inline const char NO_COLOUR = 0;

    size_t index(int32_t x, int32_t y) const { return static_cast<size_t>((x + PAD) * m_stride + y + PAD); }

    void readAll(GameBoard& board, const Bounds& window, int32_t frame) {
        m_layout = board.layoutId();
        m_frame = frame;
        m_window = window;
        m_width = std::max(window.width(), 0);
        m_height = std::max(window.height(), 0);
        const size_t size = static_cast<size_t>((m_width + PAD) * (m_height + PAD));
        // The padding stays null from here on: reads of the same shape only write the window's cells.
        if (m_keys.size() != size || m_stride != m_height + PAD) {
            m_stride = m_height + PAD;
            m_keys.assign(size, nullptr);
            m_candidates.assign(size, nullptr);
            m_pieces.assign(size, nullptr);
            m_tiles.assign(size, nullptr);
            m_columnRuns.assign(static_cast<size_t>(m_width), UNKNOWN);
            m_rowRuns.assign(static_cast<size_t>(m_height), UNKNOWN);
        }
        for (int32_t x = 0; x < m_width; ++x)
            for (int32_t y = 0; y < m_height; ++y) {
                readCell(board, x, y);
                judge(index(x, y), x, y);
            }
        m_unjudged.clear();
    }

    // Reads what a window cell (window coordinates) holds; the validator is asked later, by judge().
    void readCell(GameBoard& board, int32_t x, int32_t y) {
        const size_t i = index(x, y);
        // The window lies on the board.
        BoardTile* tile = board.tile(x + m_window.minX(), y + m_window.minY());
        BoardPiece* piece = tile && tile->kind() != TileStateKind::GraniteCagedBubble && !tile->isHollow()
                                ? tile->piece()
                                : nullptr;
        const JewelColor* colour = piece ? piece->color() : nullptr;
        m_tiles[i] = tile;
        m_pieces[i] = piece;
        m_candidates[i] = !piece || !piece->matches() ? nullptr : colour ? static_cast<const void*>(colour) : &NO_COLOUR;
        if (piece) m_unjudged.push_back(static_cast<int32_t>(i));
        else setKey(i, x, y, nullptr);
    }

    // The key of a cell holding a piece: the validator's answer for this frame decides (as MatchManager::validAsTile).
    void judge(size_t i, int32_t x, int32_t y) {
        BoardPiece* piece = m_pieces[i];
        if (!piece) return setKey(i, x, y, nullptr);
        setKey(i, x, y, piece->canBeChanged(m_frame, m_validator) ? m_candidates[i] : nullptr);
    }

    // Asks about every piece of the window for the new frame. The arrays are read through locals: the validator's
    // calls could change any member as far as the compiler knows.
    void judgeAll() {
        BoardPiece* const* pieces = m_pieces.data();
        const void* const* candidates = m_candidates.data();
        const void** keys = m_keys.data();
        int32_t* columnRuns = m_columnRuns.data();
        int32_t* rowRuns = m_rowRuns.data();
        IPiecesValidator* const validator = m_validator;
        const int32_t frame = m_frame;
        const int32_t width = m_width;
        const int32_t height = m_height;
        for (int32_t x = 0; x < width; ++x) {
            const size_t first = index(x, 0);
            for (int32_t y = 0; y < height; ++y) {
                const size_t i = first + static_cast<size_t>(y);
                BoardPiece* piece = pieces[i];
                if (!piece) continue;
                const void* key = piece->canBeChanged(frame, validator) ? candidates[i] : nullptr;
                if (key == keys[i]) continue;
                keys[i] = key;
                columnRuns[x] = UNKNOWN;
                rowRuns[y] = UNKNOWN;
            }
        }
    }

    void setKey(size_t i, int32_t x, int32_t y, const void* key) {
        if (key == m_keys[i]) return;
        m_keys[i] = key;
        m_columnRuns[static_cast<size_t>(x)] = UNKNOWN;
        m_rowRuns[static_cast<size_t>(y)] = UNKNOWN;
    }

    // The index of the third cell of the line's first run, or NONE.
    int32_t scan(bool rows, int32_t line) const {
        const size_t step = rows ? static_cast<size_t>(m_stride) : 1;
        size_t i = rows ? index(0, line - m_window.minY()) : index(line - m_window.minX(), 0);
        const int32_t length = rows ? m_width : m_height;
        if (length <= 64) {
            // Without branches on the keys, which are as good as random: a bit for every cell that ends a run.
            uint64_t ends = 0;
            for (int32_t k = 0; k < length; ++k, i += step) {
                const void* key = m_keys[i];
                ends |= static_cast<uint64_t>((key != nullptr) & (key == m_keys[i - step]) & (key == m_keys[i - 2 * step]))
                        << k;
            }
            if (!ends) return NONE;
            return static_cast<int32_t>(i - static_cast<size_t>(length - std::countr_zero(ends)) * step);
        }
        for (int32_t k = 0; k < length; ++k, i += step) {
            const void* key = m_keys[i];
            if (key && key == m_keys[i - step] && key == m_keys[i - 2 * step]) return static_cast<int32_t>(i);
        }
        return NONE;
    }

    uint64_t m_layout = 0;
    int32_t m_frame = 0;
    IPiecesValidator* m_validator = nullptr; // read at every sync
    Bounds m_window;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_stride = 0;
    std::vector<const void*> m_keys;
    // The key a cell has when the validator lets its piece change.
    std::vector<const void*> m_candidates;
    // The piece of a cell whose tile lets it match.
    std::vector<BoardPiece*> m_pieces;
    std::vector<BoardTile*> m_tiles;
    // Cells read again whose piece the validator has not been asked about in this frame.
    std::vector<int32_t> m_unjudged;
    // The index of each line's first run, NONE, or UNKNOWN until looked for.
    std::vector<int32_t> m_columnRuns;
    std::vector<int32_t> m_rowRuns;
};

BoardTile* scanAxis(GameBoard& board, bool rows, WindowRuns& runs) {
    const Bounds window = board.clamp(board.getProcessingBounds());
    runs.sync(board, window);
    const int32_t min = rows ? window.minY() : window.minX();
    const int32_t max = rows ? window.maxY() : window.maxX();
    const int32_t start = min + static_cast<int32_t>((max - min) * Random::random());
    for (int32_t line = start; line < max; ++line)
        if (BoardTile* found = runs.firstRun(rows, line)) return found;
    for (int32_t line = min; line < start; ++line)
        if (BoardTile* found = runs.firstRun(rows, line)) return found;
    return nullptr;
}

// One copy for every search: searches never nest. A new run starts without the last run's copy.
WindowRuns& windowRuns() {
    static WindowRuns runs;
    return runs;
}
const bool registered = platform::ResetRegistry::add("Match finder copy", [] { windowRuns() = WindowRuns{}; });

} // namespace

BoardTile* MatchFinder::findMatch() {
    WindowRuns& runs = windowRuns();
    GameBoard& board = GameBoard::current();
    const bool rowsFirst = Random::random() > 0.5;
    if (BoardTile* found = scanAxis(board, rowsFirst, runs)) return found;
    return scanAxis(board, !rowsFirst, runs);
}

} // namespace zarrow
