/*
 * Keeps a piece's state, colour and place, and passes changes on to the tile that holds it. Pieces
 * made through create take their id from one counter starting at 1, while a clone reuses its
 * original's id.
 */
#include "gameplay/core/Model/BoardPiece.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/IPiecesValidator.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelType.h"

namespace zarrow {

namespace {
int32_t s_nextId = 1;
} // namespace

BoardPiece::BoardPiece(int32_t id) : m_id(id) {}

BoardPiece::~BoardPiece() = default;

BoardPiece& BoardPiece::create() { return GameBoard::current().registerPiece(nextId()); }

int32_t BoardPiece::nextId() { return s_nextId++; }

void BoardPiece::resetIDs() { s_nextId = 1; }

void BoardPiece::setState(std::shared_ptr<PieceState> state) {
    m_state = std::move(state);
    // The cached type must follow the state at once; without a state it is null.
    m_type = m_state ? &m_state->type() : nullptr;
}

void BoardPiece::moveToTile(int32_t x, int32_t y) { moveToTile(*GameBoard::current().tile(x, y)); }

BoardPiece BoardPiece::clone() const {
    BoardPiece copy(m_id);
    copy.m_color = m_color;
    // Just the pointer is copied: the tile goes on holding the original, so changes to the clone
    // are not reported to it.
    copy.m_currentTile = m_currentTile;
    copy.m_blown = m_blown;
    if (m_state) {
        copy.m_state = m_state->clone();
        copy.m_type = &copy.m_state->type();
    }
    return copy;
}

bool BoardPiece::canBeChanged() { return canBeChanged(Time::i().frameCount()); }

IPiecesValidator* BoardPiece::currentValidator() {
    ModelManager* model = GameResolver::modelOrNull();
    return model ? model->validator() : nullptr;
}

void BoardPiece::changed() const {
    // The tile is told only while it still holds this very piece, which leaves out clones and
    // pieces whose place another has taken.
    if (m_currentTile && m_currentTile->piece() == this) m_currentTile->pieceChanged();
}

PieceVO BoardPiece::createVO(PieceVO::ExtraData extraData) const {
    if (!m_color) {
        m_color = &JewelColor::NOCOLOR;
        // Giving the piece NOCOLOR is a real colour change, so the tile hears of it as it does
        // from setColor.
        changed();
    }
    if (!extraData) extraData = std::make_shared<platform::ObjectValue>(platform::ObjectValue::object());
    return PieceVO(m_id, m_currentTile ? m_currentTile->x() : 0, m_currentTile ? m_currentTile->y() : 0,
                   m_color->name(), m_state ? m_state->type().name() : std::string(), std::move(extraData));
}

void BoardPiece::match(TileList tiles, ModelCommandList& commands) {
    std::shared_ptr<PieceState> keep = m_state;
    // A piece without a state ignores the match.
    if (keep) keep->onMatch(tiles, commands);
}

} // namespace zarrow
