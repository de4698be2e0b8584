/*
 * Owns the grid of tiles and the pieces on it, and offers the swaps, floods, bubbles and counts
 * that work on them. Tiles sit in one array, column after column; pieces live in slots that are
 * found by id and used again. A removed piece leaves the registry at once but keeps its slot until
 * releaseRemovedPieces runs, which initializePlayerMove does first. Scans for play state cover the
 * detector's window cut to the board, while the clearing totals cover the whole grid. The swap
 * itself checks nothing, so swapRefusal has to be asked beforehand.
 */
#include "gameplay/core/Model/GameBoard.h"

#include "gameplay/core/Model/Commands/BubbleTileCommand.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/IBoundsDetector.h"
#include "gameplay/core/Model/ILevelView.h"
#include "gameplay/core/Model/MatchRemover.h"
#include "gameplay/core/Model/ModelInputError.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/Model/States/Tiles/BubbleState.h"
#include "gameplay/core/Model/States/Tiles/FloodedPotionState.h"
#include "gameplay/core/Model/States/Tiles/FloodedPrizeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedSourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedTreasureChestState.h"
#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/Model/States/Tiles/PotionState.h"
#include "gameplay/core/Model/States/Tiles/SourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/TreasureChestState.h"
#include "gameplay/core/util/JewelType.h"
#include "platform/core/RuntimeRandom.h"
#include "gameplay/core/Model/PooledAllocator.h"

#include <algorithm>
#include <cmath>

namespace zarrow {

namespace {
// Shared by all boards, so two boards, or two layouts of one board, do not get the same id. A new
// grid and each tile put in take the next number.
uint64_t s_nextLayoutId = 1;
} // namespace

GameBoard::GameBoard() : m_layoutId(s_nextLayoutId++) {}
// The body runs before the members are destroyed, so the grid still exists during this call.
GameBoard::~GameBoard() { clearChangedCells(); }

GameBoard& GameBoard::current() { return ModelManager::current().board(); }

GameBoard* GameBoard::currentOrNull() {
    ModelManager* model = GameResolver::modelOrNull();
    return model ? &model->board() : nullptr;
}

// Without a parser the board keeps the tiles it has. Matches are removed after the parser has run,
// since they depend on the pieces it laid.
void GameBoard::init(const BoardParser& parser, IBoundsDetector* detector, InitializationCommand& record) {
    m_detector = detector;
    if (parser) parser(*this, record);
    MatchRemover(*this).removeMatches();
}

// Replaces the grid with one of empty cells; tiles come afterwards through createAndAddTile.
void GameBoard::createBoard(int32_t columns, int32_t rows) {
    clearChangedCells();
    // The pieces of the old grid leave the board with it: a new level numbers its pieces from 1 again, and none may
    // keep pointing at a tile about to be destroyed.
    for (PieceSlot*& slot : m_pieces) {
        if (!slot) continue;
        m_removed.push_back(slot);
        slot = nullptr;
    }
    // This covers pieces removed earlier as well as those just added. It has to come before the
    // old grid goes, because releaseRemovedPieces later follows each piece's tile pointer.
    for (PieceSlot* slot : m_removed) (*slot)->setCurrentTile(nullptr);
    m_width = columns;
    m_height = rows;
    m_cells = std::make_unique<std::optional<BoardTile>[]>(static_cast<size_t>(columns) * static_cast<size_t>(rows));
    // No cell has a tile yet, so all the free and open counts start at 0.
    m_freeCells = 0;
    m_columnFreeCells.assign(static_cast<size_t>(columns), 0);
    m_columnOpenCells.assign(static_cast<size_t>(columns), 0);
    m_layoutId = s_nextLayoutId++;
}

BoardTile& GameBoard::createAndAddTile(int32_t x, int32_t y) {
    // Cells of a column lie together: on a board 9 rows high, (2, 3) is index 2 × 9 + 3 = 21. The
    // coordinates are not checked here, so they must lie on the board.
    std::optional<BoardTile>& cell = m_cells[static_cast<size_t>(x * m_height + y)];
    clearChangedCells();
    cell.reset();
    m_layoutId = s_nextLayoutId++;
    return cell.emplace(x, y, this);
}

// The cell must already have its tile, as the piece is placed on it directly.
BoardPiece& GameBoard::createAndAddPiece(int32_t x, int32_t y, const JewelColor* color) {
    BoardPiece& piece = registerPiece(BoardPiece::nextId());
    piece.setColor(color);
    piece.moveToTile(*tile(x, y));
    return piece;
}

// Without a detector this is a default Bounds.
Bounds GameBoard::getProcessingBounds() { return m_detector ? m_detector->getCurrentBounds() : Bounds(); }

// Pointers to pieces removed before this call are invalid after it, as their slots are emptied for
// new pieces.
void GameBoard::initializePlayerMove() {
    releaseRemovedPieces();
    const Bounds window = clamp(getProcessingBounds());
    // The board's tiles take their mark from m_processMark: marking them under mark 0 writes 0.
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y) tile(x, y)->m_mark = 0;
    // The window's cells now hold 0, so none of them counts as marked under mark 1.
    m_processMark = 1;
}

// Both cells must hold a piece. The exchange is made whether or not it leads to a match, and the
// record starts out as a valid swap; a caller that finds otherwise can change that flag.
std::shared_ptr<SwapCommand> GameBoard::swap(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    adviceNewMarkProcess();
    BoardTile* first = tile(x1, y1);
    BoardTile* second = tile(x2, y2);
    // Both pieces are read before either moves, since the first move already changes what the
    // second cell holds.
    BoardPiece* a = first->piece();
    BoardPiece* b = second->piece();
    a->moveToTile(*second);
    b->moveToTile(*first);
    auto record = makePooled<SwapCommand>(a->id(), GridPoint{x1, y1}, GridPoint{x2, y2}, b->id(),
                                                GridPoint{x2, y2}, GridPoint{x1, y1});
    first->mark();
    second->mark();
    return record;
}

// The row comes first here, unlike in the other methods: floodTile(4, 2) floods the cell at x = 2,
// y = 4. A cell off the board or without a tile throws ModelInputError before anything changes.
void GameBoard::floodTile(int32_t row, int32_t column) {
    if (std::string refusal = cellRefusal(column, row); !refusal.empty()) {
        throw ModelInputError("floodTile: " + refusal);
    }
    BoardTile* t = tile(column, row);
    BoardTileState* state = t->state();
    switch (state->kind()) {
    case TileStateKind::Empty:
    case TileStateKind::Ground: t->switchToState(makePooled<MagicState>()); break;
    case TileStateKind::Prize: t->switchToState(makePooled<FloodedPrizeState>()); break;
    case TileStateKind::Potion:
        // The id is read from the old state while the new one is built, before the switch replaces
        // it. The casts here rely on the kind matching the state's class.
        t->switchToState(makePooled<FloodedPotionState>(static_cast<PotionState*>(state)->id()));
        break;
    case TileStateKind::TreasureChest: {
        auto* chest = static_cast<TreasureChestState*>(state);
        t->switchToState(makePooled<FloodedTreasureChestState>(chest->id(), chest->boosterRewardlimit()));
        break;
    }
    case TileStateKind::SourcePipe:
        t->switchToState(makePooled<FloodedSourcePipeState>(static_cast<SourcePipeState*>(state)->id()));
        break;
    // Other kinds keep their state, yet the view below is still told of the flood.
    default: break;
    }
    if (ILevelView* view = GameResolver::view()) view->fireTileFlooded(t->id());
}

// Only ground turns into a bubble. A record is made in either case, and its flag tells whether the
// tile changed; the description is taken after the switch, so it shows the new state.
std::shared_ptr<BubbleTileCommand> GameBoard::bubbleTile(int32_t x, int32_t y) {
    if (std::string refusal = cellRefusal(x, y); !refusal.empty()) {
        throw ModelInputError("bubbleTile: " + refusal);
    }
    BoardTile* t = tile(x, y);
    const bool ground = t->state()->kind() == TileStateKind::Ground;
    if (ground) t->switchToState(makePooled<BubbleState>());
    return makePooled<BubbleTileCommand>(t->getVO(), ground);
}

// Hollow cells and cells without a piece do not count against the answer, so a window without
// pieces gives true.
bool GameBoard::allPiecesStatic() {
    const Bounds window = clamp(getProcessingBounds());
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y) {
            BoardTile* t = tile(x, y);
            if (!t->state()->isHollow() && t->piece() && !t->piece()->canBeChanged()) return false;
        }
    return true;
}

// True at the first bomb or line bomb found in the window. Types are compared by address, so a
// piece has to point at the shared JewelType objects.
bool GameBoard::allBombsToExplode() {
    const Bounds window = clamp(getProcessingBounds());
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y) {
            BoardTile* t = tile(x, y);
            if (t->state()->isHollow() || !t->piece()) continue;
            const JewelType* type = t->piece()->type();
            if (type == &JewelType::BOMB || type == &JewelType::LINE_BOMB) return true;
        }
    return false;
}

// Pieces count wherever they stand in the window, not just on pipes, and flooded source pipes are
// not counted as pipes. Five pieces to six pipes give 0.83 and true; six to six give 1.0 and
// false.
bool GameBoard::hasMorePipesThanPieces(const Bounds& rectangle) const {
    const Bounds window = clamp(rectangle);
    int32_t pipes = 0;
    int32_t pieces = 0;
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y) {
            const BoardTile* t = tile(x, y);
            const TileStateKind kind = t->state()->kind();
            if (kind == TileStateKind::Pipe || kind == TileStateKind::SourcePipe) ++pipes;
            if (t->piece()) ++pieces;
        }
    // With no pipe cell the quotient is not below 1.
    return pipes > 0 && static_cast<double>(pieces) / static_cast<double>(pipes) < 1.0;
}

// Null when tileAt finds no tile; otherwise the pointer leads to the tile's own description, not
// to a copy made here.
const TileVO* GameBoard::getTileVO(int32_t x, int32_t y) {
    BoardTile* t = tileAt(x, y);
    return t ? &t->getVO() : nullptr;
}

// Candidates lie within a circle, and the centre cell is one of them if its state's name fits.
// Radius 1 takes in the centre and its four sides, as a diagonal is 1.41 away; radius 2 takes in
// the diagonals but not a cell two across and one down, at 2.24. Null means that no cell fitted.
const TileVO* GameBoard::pickRandomNeighbour(int32_t x, int32_t y, int32_t radius, const std::string& stateName) {
    std::vector<BoardTile*> candidates;
    const double limit = static_cast<double>(radius);
    for (int32_t cx = std::max(0, x - radius); cx <= std::min(m_width - 1, x + radius); ++cx)
        for (int32_t cy = std::max(0, y - radius); cy <= std::min(m_height - 1, y + radius); ++cy) {
            const double dx = cx - x;
            const double dy = cy - y;
            if (std::sqrt(dx * dx + dy * dy) > limit) continue;
            BoardTile* t = tile(cx, cy);
            if (t && t->state() && t->state()->name() == stateName) candidates.push_back(t);
        }
    if (candidates.empty()) return nullptr;
    // The draw comes from RuntimeRandom, so it does not advance the Random sequence that falls and
    // refills depend on. With four candidates, 0.6 gives 2.4 and so index 2.
    const auto index = static_cast<size_t>(platform::RuntimeRandom::i().random() * static_cast<double>(candidates.size()));
    return &candidates[index]->getVO();
}

// Ten points for each empty or magic cell of the whole board, so 12 such cells give 120.
int32_t GameBoard::clearedBonus() const {
    int32_t cleared = 0;
    for (int32_t i = 0; i < m_width * m_height; ++i) {
        const BoardTile* t = cell(i);
        if (t && t->state() && (t->state()->isEmptyKind() || t->state()->isMagicKind())) ++cleared;
    }
    return cleared * 10;
}

// Background cells stay out of the total, and the result is rounded down: 2 cleared of 3 counted
// give 66.
int32_t GameBoard::percentageCleared() const {
    int32_t cleared = 0;
    int32_t counted = 0;
    for (int32_t i = 0; i < m_width * m_height; ++i) {
        const BoardTile* t = cell(i);
        if (!t || !t->state()) continue;
        if (t->state()->isEmptyKind() || t->state()->isMagicKind()) ++cleared;
        if (t->state()->kind() != TileStateKind::Background) ++counted;
    }
    // A board with nothing to count gives 0 instead of dividing by zero.
    if (counted == 0) return 0;
    return static_cast<int32_t>(std::floor(static_cast<double>(cleared) / static_cast<double>(counted) * 100.0));
}

// The upper limits are exclusive: columns 7 to 12 on a board 9 wide become 7 to 9, which means
// columns 7 and 8. A window wholly off the board leaves a range that the loops run through zero
// times.
Bounds GameBoard::clamp(const Bounds& window) const {
    return Bounds(std::max(window.minX(), 0), std::max(window.minY(), 0), std::min(window.maxX(), m_width),
                  std::min(window.maxY(), m_height));
}

// Null for a negative id, one beyond the table, or one whose piece was removed. After an id is
// taken over, this finds the newer piece.
BoardPiece* GameBoard::registeredPiece(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= m_pieces.size() || !m_pieces[static_cast<size_t>(id)]) return nullptr;
    return &**m_pieces[static_cast<size_t>(id)];
}

BoardPiece* GameBoard::pieceDictionary(int32_t id) { return registeredPiece(id); }

const BoardPiece* GameBoard::pieceDictionary(int32_t id) const { return registeredPiece(id); }

// An empty string means that the cell can be used. The board test comes first because tile() is
// asked only for cells inside.
std::string GameBoard::cellRefusal(int32_t x, int32_t y) const {
    const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (!inside(x, y)) {
        return cell + " lies off the board of " + std::to_string(m_width) + " × " + std::to_string(m_height) +
               " cells";
    }
    if (!tile(x, y)) return cell + " has no tile";
    return {};
}

// Gives the first obstacle found, or an empty string when swap may be called. Both cells are
// checked before their distance, so two bad cells far apart are reported by the first cell's
// problem.
std::string GameBoard::swapRefusal(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
        std::string refusal = cellRefusal(x, y);
        if (!refusal.empty()) return refusal;
        const BoardTile& t = *tile(x, y);
        const std::string cell = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if (t.isHollow()) return cell + " is hollow";
        if (!t.piece()) return cell + " holds no piece";
    }
    if (!neighbours(x1, y1, x2, y2)) {
        return "(" + std::to_string(x1) + ", " + std::to_string(y1) + ") and (" + std::to_string(x2) + ", " +
               std::to_string(y2) + ") are not side by side";
    }
    return {};
}

bool GameBoard::neighbours(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // In 64 bits: the cells may lie anywhere, off the board included.
    const int64_t dx = std::abs(int64_t(x1) - x2);
    // The distance is 1 for (2, 3) and (2, 4), 2 for a diagonal and 0 for a cell with itself, so
    // the last two are refused.
    const int64_t dy = std::abs(int64_t(y1) - y2);
    return dx + dy == 1;
}

// Pieces are built in blocks of slots that stay where they are, so references to them hold while
// the id table grows. The id must not be negative, as it becomes an index.
BoardPiece& GameBoard::registerPiece(int32_t id) {
    if (m_freeSlots.empty()) {
        m_pieceBlocks.push_back(std::make_unique<PieceSlot[]>(PIECE_BLOCK));
        // Filled from the last slot down, so that taking from the back hands out the block's first
        // slot first.
        for (size_t i = PIECE_BLOCK; i-- > 0;) m_freeSlots.push_back(&m_pieceBlocks.back()[i]);
    }
    PieceSlot* slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    BoardPiece& piece = slot->emplace(id);
    const auto index = static_cast<size_t>(id);
    // At least doubles the table when it grows: with 100 entries, id 100 makes it 200 and id 500
    // makes it 501.
    if (index >= m_pieces.size()) m_pieces.resize(std::max(index + 1, m_pieces.size() * 2));
    // A new piece under an id still in use takes its place; the old one stays readable until released.
    if (m_pieces[index]) m_removed.push_back(m_pieces[index]);
    m_pieces[index] = slot;
    return piece;
}

// Takes the piece off its tile and out of the registry, but the object stays readable until the
// next release.
void GameBoard::removePiece(BoardPiece& piece) {
    if (BoardTile* t = piece.currentTile()) t->setPiece(nullptr);
    const auto index = static_cast<size_t>(piece.id());
    // If another piece has taken over the id, this one is already waiting for release. Listing it
    // twice would put its slot on the free list twice, and two pieces could then share it.
    if (index < m_pieces.size() && m_pieces[index] && &**m_pieces[index] == &piece) {
        m_removed.push_back(m_pieces[index]);
        m_pieces[index] = nullptr;
    }
}

void GameBoard::releaseRemovedPieces() {
    for (PieceSlot* slot : m_removed) {
        // A piece replaced under its id may still stand on a tile: the tile lets go of it.
        if (BoardTile* t = (*slot)->currentTile(); t && t->piece() == &**slot) t->setPiece(nullptr);
        // The piece is destroyed after its tile has let go of it, and the slot is then ready for
        // registerPiece.
        slot->reset();
        m_freeSlots.push_back(slot);
    }
    m_removed.clear();
}

} // namespace zarrow
