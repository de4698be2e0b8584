#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/IPiecesValidator.h"
#include "gameplay/core/util/PieceVO.h"

#include <cstdint>
#include <memory>
#include <span>

namespace zarrow {

class BoardTile;
class JewelColor;
class JewelType;
class PieceState;

// The tiles a match hands on: a group, or a single tile.
using TileList = std::span<BoardTile* const>;

// A piece on the board: its colour, its state (which decides what a match does to it) and the tile it stands on.
// Registered pieces are owned by the board; clones are plain values that records keep.
class BoardPiece {
public:
    // A piece that is not registered (a clone, or a piece for a test): it takes the given id and leaves the counter.
    explicit BoardPiece(int32_t id);
    BoardPiece(BoardPiece&&) noexcept = default;
    BoardPiece& operator=(BoardPiece&&) noexcept = default;
    BoardPiece(const BoardPiece&) = delete;
    BoardPiece& operator=(const BoardPiece&) = delete;
    ~BoardPiece();

    // A new piece with the next id, registered with (and owned by) the current board.
    static BoardPiece& create();
    // Takes the next piece id.
    static int32_t nextId();
    static void resetIDs();

    int32_t id() const { return m_id; }
    PieceState* state() { return m_state.get(); }
    const PieceState* state() const { return m_state.get(); }
    void setState(std::shared_ptr<PieceState> state);
    // The state's type; null while the piece has no state.
    const JewelType* type() const { return m_type; }
    const JewelColor* color() const { return m_color; }
    void setColor(const JewelColor* color) {
        if (m_color == color) return;
        m_color = color;
        changed();
    }
    BoardTile* currentTile() { return m_currentTile; }
    const BoardTile* currentTile() const { return m_currentTile; }
    void setCurrentTile(BoardTile* tile) { m_currentTile = tile; }
    bool matchUnlocked() const { return m_matchUnlocked; }
    void setMatchUnlocked(bool v) { m_matchUnlocked = v; }
    bool matches() const { return m_matches; }
    void setMatches(bool v) {
        if (m_matches == v) return;
        m_matches = v;
        changed();
    }
    bool blown() const { return m_blown; }
    void setBlown(bool v) { m_blown = v; }

    // Leaves the current tile (if that tile still holds this piece) and stands on the tile at (x, y) of the current
    // board. Whatever stood on the target keeps pointing to it.
    void moveToTile(int32_t x, int32_t y);
    void moveToTile(BoardTile& tile);

    // Same id, colour, tile and blown flag, a copy of the state (bound to this piece); not registered.
    BoardPiece clone() const;
    // Whether the view lets the piece change now; the validator is asked at most once per frame.
    bool canBeChanged();
    // As canBeChanged, with the frame count already read.
    bool canBeChanged(int32_t frame) { return frame == m_validationFrame ? m_validationAnswer : validate(frame); }
    // As canBeChanged, with the frame count and the running level's validator (null for none) already read.
    bool canBeChanged(int32_t frame, IPiecesValidator* validator) {
        return frame == m_validationFrame ? m_validationAnswer : validate(frame, validator);
    }
    // The running level's validator, or null.
    static IPiecesValidator* currentValidator();
    // A piece without a colour takes NOCOLOR here; one without a tile reports (0, 0).
    PieceVO createVO(PieceVO::ExtraData extraData = nullptr) const;

    // The record-and-replay form: "piece" with "id", "color" and "hasTileData" (and the flags that differ from a new
    // piece's), holding the state's element and, when withTile, its tile's (without the piece).
    platform::XmlElement toXML(platform::XmlElement parent, bool withTile = true) const;
    // A record's piece from that form: not registered, standing on the current board's tile named by its tile data
    // (none without a board or tile data). Its state is bound to no piece: records only read their pieces' types.
    static BoardPiece fromXML(const platform::XmlElement& element);
    // Colour, flags and state (bound to stateOwner) from that form; the id and the tile stay.
    void readXML(const platform::XmlElement& element, BoardPiece* stateOwner);

    // Hands a match of the piece's tile to its state, keeping the state alive while it replaces itself.
    void match(TileList tiles, ModelCommandList& commands);

private:
    bool validate(int32_t frame) { return validate(frame, currentValidator()); }
    bool validate(int32_t frame, IPiecesValidator* validator) {
        m_validationFrame = frame;
        m_validationAnswer = !validator || validator->isPieceAvailable(m_id);
        return m_validationAnswer;
    }
    // Tells the tile the piece stands on that the piece's colour or match flag changed.
    void changed() const;

    int32_t m_id;
    std::shared_ptr<PieceState> m_state;
    const JewelType* m_type = nullptr; // the state's, which never changes
    // Mutable: describing a piece without a colour gives it NOCOLOR.
    mutable const JewelColor* m_color = nullptr;
    BoardTile* m_currentTile = nullptr;
    bool m_matchUnlocked = true;
    bool m_matches = true;
    bool m_blown = false;
    bool m_validationAnswer = false;
    int64_t m_validationFrame = -1;
};

} // namespace zarrow
