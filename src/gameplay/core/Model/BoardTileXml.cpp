// The record-and-replay form of tiles; GameBoard::consumeXMLSnapshot reads it back.
#include "gameplay/core/Model/BoardTile.h"

#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

namespace zarrow {

platform::XmlElement BoardTile::toXML(platform::XmlElement parent, bool withPiece) const {
    platform::XmlElement element = parent.appendChild("tile");
    ModelXml::setInt(element, "id", m_id);
    ModelXml::setInt(element, "x", m_x);
    ModelXml::setInt(element, "y", m_y);
    // Also false when a piece stands here but the caller leaves it out, so the flag tells whether
    // a piece element follows.
    const bool piece = withPiece && m_piece;
    ModelXml::setFlag(element, "hasPiece", piece);
    if (m_state) m_state->toXML(element);
    // Passing false keeps the piece from nesting its tile's data inside this tile again.
    if (piece) m_piece->toXML(element, false);
    return element;
}

} // namespace zarrow
