/*
 * Keeps a cell's state and piece in step with the board's records. Whatever changes either one
 * adjusts the board's count of open cells, those neither hollow nor occupied, and reports the cell
 * as changed.
 */
#include "gameplay/core/Model/BoardTile.h"

#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

namespace zarrow {

namespace {
int32_t s_nextId = 1;
} // namespace

BoardTile::BoardTile(int32_t x, int32_t y, GameBoard* board)
    : m_id(s_nextId++), m_x(x), m_y(y), m_board(board), m_markSource(board ? &board->m_processMark : nullptr) {}

BoardTile::~BoardTile() = default;

void BoardTile::resetIDs() { s_nextId = 1; }

void BoardTile::setPiece(BoardPiece* piece) {
    if (m_piece == piece) return;
    if (m_board) {
        // Counts only a switch between empty and occupied: placing a piece gives -1, removing it
        // +1, and replacing one piece with another nothing.
        if (!m_hollow && !m_piece != !piece) m_board->countOpenCell(*this, piece ? -1 : 1);
        m_board->cellChanged(*this);
    }
    m_piece = piece;
}

// Next to setPiece, so the compiler may inline it here: falls move pieces all the time.
void BoardPiece::moveToTile(BoardTile& tile) {
    // The old tile may already hold another piece. When A moves onto B's tile and B then moves to
    // A's old one, B must not clear the tile A now stands on.
    if (m_currentTile && m_currentTile->piece() == this) m_currentTile->setPiece(nullptr);
    m_currentTile = &tile;
    tile.setPiece(this);
}

void BoardTile::switchToState(std::shared_ptr<BoardTileState> state) {
    m_state = std::move(state);
    if (!m_state) return;
    const bool wasOpen = !m_hollow && !m_piece;
    // The cell leaves the count under the old flags and rejoins under the new: an empty cell that
    // stays open nets 0, one that turns hollow -1.
    if (m_board && wasOpen) m_board->countOpenCell(*this, -1);
    m_hollow = m_state->isHollow();
    m_obstacle = m_state->isObstacle();
    m_spawner = m_state->isSpawner();
    m_kind = m_state->kind();
    if (m_board) {
        if (!m_hollow && !m_piece) m_board->countOpenCell(*this, 1);
        m_board->cellChanged(*this);
    }
    m_state->setOwner(this);
}

void BoardTile::pieceChanged() {
    if (m_board) m_board->cellChanged(*this);
}

int32_t BoardTile::currentMark() { return GameBoard::current().processMark(); }

const TileVO& BoardTile::getVO() {
    if (!m_vo) m_vo = std::make_unique<TileVO>();
    m_vo->setTileID(m_id);
    m_vo->setXPosition(m_x);
    m_vo->setYPosition(m_y);
    if (m_state) m_vo->setState(m_state->name());
    return *m_vo;
}

bool BoardTile::match(TileList tiles, ModelCommandList& commands) {
    std::shared_ptr<BoardTileState> keep = m_state;
    return keep->onMatch(tiles, commands);
}

bool BoardTile::matchAlone(ModelCommandList& commands) {
    BoardTile* self = this;
    // The span points at a local variable, so the tile list is valid during this call only.
    return match(TileList(&self, 1), commands);
}

} // namespace zarrow
