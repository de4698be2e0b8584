// The record-and-replay form of pieces.
#include "gameplay/core/Model/BoardPiece.h"

#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelColor.h"

namespace zarrow {

// Writes only what readXML cannot assume. A blown piece with id 7 and no colour gets id,
// hasTileData and blown, while matches and matchUnlocked are left out as long as they are true.
platform::XmlElement BoardPiece::toXML(platform::XmlElement parent, bool withTile) const {
    platform::XmlElement element = parent.appendChild("piece");
    ModelXml::setInt(element, "id", m_id);
    if (m_color) element.setAttribute("color", m_color->name());
    // False both when the caller wants no tile and when the piece stands on none.
    const bool tile = withTile && m_currentTile;
    ModelXml::setFlag(element, "hasTileData", tile);
    // Only what differs from a new piece, which is nearly always nothing.
    if (!m_matches) ModelXml::setFlag(element, "matches", false);
    if (!m_matchUnlocked) ModelXml::setFlag(element, "matchUnlocked", false);
    if (m_blown) ModelXml::setFlag(element, "blown", true);
    if (m_state) m_state->toXML(element);
    // Passing false keeps the tile from writing the piece standing on it inside this piece's own
    // element.
    if (tile) m_currentTile->toXML(element, false);
    return element;
}

void BoardPiece::readXML(const platform::XmlElement& element, BoardPiece* stateOwner) {
    if (element.hasAttribute("color")) {
        try {
            setColor(JewelColor::getFromName(ModelXml::textAttribute(element, "color")));
        } catch (const UnknownColorError& error) {
            // An unknown colour name is reported like other faults in a record, together with its
            // element.
            ModelXml::fail(element, error.what());
        }
    } else {
        // A missing attribute means no colour at all, which stays distinct from a written NOCOLOR.
        setColor(nullptr);
    }
    // The defaults here must match the values toXML leaves out, or a piece would change between
    // writing and reading.
    setMatches(ModelXml::flagAttribute(element, "matches", true));
    setMatchUnlocked(ModelXml::flagAttribute(element, "matchUnlocked", true));
    setBlown(ModelXml::flagAttribute(element, "blown", false));
    const platform::XmlElement state = element.child("state");
    // Without a state element the piece ends up with neither state nor type.
    setState(state ? PieceState::fromXML(stateOwner, state) : nullptr);
}

BoardPiece BoardPiece::fromXML(const platform::XmlElement& element) {
    if (element.name() != "piece") ModelXml::fail(element, "not a piece");
    const int32_t id = ModelXml::intAttribute(element, "id");
    GameBoard* board = GameBoard::currentOrNull();
    BoardPiece piece(id);
    piece.readXML(element, nullptr);
    if (ModelXml::flagAttribute(element, "hasTileData")) {
        const platform::XmlElement tile = ModelXml::requiredChild(element, "tile");
        const int32_t x = ModelXml::intAttribute(tile, "x");
        const int32_t y = ModelXml::intAttribute(tile, "y");
        // The piece points at the tile without being set on it, so the tile keeps the live piece
        // standing there.
        if (board) piece.setCurrentTile(board->tileAt(x, y));
    }
    return piece;
}

} // namespace zarrow
