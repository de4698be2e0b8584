#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "platform/object/XmlElement.h"

#include <memory>
#include <string>

namespace zarrow {

class JewelType;

// What happens to a piece when the tile it stands on is matched. A state belongs to one piece; a clone is bound to
// the same piece.
class PieceState {
public:
    virtual ~PieceState() = default;

    // The piece's tile has been matched; tiles are what the match hands on; records go to commands.
    virtual void onMatch(TileList tiles, ModelCommandList& commands) = 0;
    // A new state of the same kind for the same piece, with the display-score mark clear.
    virtual std::shared_ptr<PieceState> clone() const = 0;

    const JewelType& type() const { return *m_type; }
    BoardPiece* piece() const { return m_piece; }
    bool displayScore() const { return m_displayScore; }
    void setDisplayScore(bool v) { m_displayScore = v; }
    std::string toString() const;

    // The record-and-replay form: "state" with the type's name in "type" (a merge state adds "destination").
    platform::XmlElement toXML(platform::XmlElement parent) const;
    // A new state of the type the element names, bound to piece (which may be null); ModelXmlError for a name no
    // state has.
    static std::shared_ptr<PieceState> fromXML(BoardPiece* piece, const platform::XmlElement& element);

    // When this state shows its match's score: 25 points per tile of the list, counted by the score manager.
    void calculateMatchScore(TileList tiles, ModelCommandList& commands, bool noChain = false);

protected:
    PieceState(const JewelType& type, BoardPiece* piece) : m_type(&type), m_piece(piece) {}
    // Takes the piece off the board; the piece keeps its own current tile.
    void removeOwner();

private:
    const JewelType* m_type;
    BoardPiece* m_piece;
    bool m_displayScore = false;
};

} // namespace zarrow
