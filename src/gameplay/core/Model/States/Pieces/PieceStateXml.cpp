// The record-and-replay form of piece states.
#include "gameplay/core/Model/States/Pieces/PieceState.h"

#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/Model/PooledAllocator.h"
#include "gameplay/core/Model/States/Pieces/BombMatchPowerupState.h"
#include "gameplay/core/Model/States/Pieces/ConvertToBombMatchPowerupState.h"
#include "gameplay/core/Model/States/Pieces/ConvertToPavinaMatchState.h"
#include "gameplay/core/Model/States/Pieces/ConvertToSwipeMatchPowerupState.h"
#include "gameplay/core/Model/States/Pieces/MergeState.h"
#include "gameplay/core/Model/States/Pieces/NormalState.h"
#include "gameplay/core/Model/States/Pieces/PavinaMatchState.h"
#include "gameplay/core/Model/States/Pieces/PetState.h"
#include "gameplay/core/Model/States/Pieces/SwipeMatchPowerupState.h"
#include "gameplay/core/util/JewelType.h"

namespace zarrow {

// Writes the type name and, for a merge, its destination. The display-score mark and a line bomb's
// start step are not written, so a state read back starts with their defaults.
platform::XmlElement PieceState::toXML(platform::XmlElement parent) const {
    platform::XmlElement element = parent.appendChild("state");
    element.setAttribute("type", m_type->name());
    // The cast holds because MergeState is the class that passes NORMAL_MERGE to the base
    // constructor; another class using that type would break it.
    if (m_type == &JewelType::NORMAL_MERGE)
        ModelXml::setPoint(element, "destination", static_cast<const MergeState*>(this)->destination());
    return element;
}

// Picks the class by comparing the stored name with the same JewelType names that toXML writes.
// The state is bound to the piece but not installed on it, which is left to the caller; a null
// piece works because the constructors just store the pointer.
std::shared_ptr<PieceState> PieceState::fromXML(BoardPiece* piece, const platform::XmlElement& element) {
    const std::string type = ModelXml::textAttribute(element, "type");
    if (type == JewelType::NORMAL.name()) return makePooled<NormalState>(piece);
    if (type == JewelType::PET.name()) return makePooled<PetState>(piece);
    if (type == JewelType::NORMAL_MERGE.name())
        return makePooled<MergeState>(piece, ModelXml::pointAttribute(element, "destination"));
    if (type == JewelType::CONVERT_TO_BOMB_MATCH_POWERUP.name()) return makePooled<ConvertToBombMatchPowerupState>(piece);
    if (type == JewelType::CONVERT_TO_SWIPE_MATCH_POWERUP.name())
        return makePooled<ConvertToSwipeMatchPowerupState>(piece);
    if (type == JewelType::CONVERT_TO_PAVINA_BOMB.name()) return makePooled<ConvertToPavinaMatchState>(piece);
    if (type == JewelType::BOMB.name()) return makePooled<BombMatchPowerupState>(piece);
    if (type == JewelType::LINE_BOMB.name()) return makePooled<SwipeMatchPowerupState>(piece);
    if (type == JewelType::PAVINA_BOMB.name()) return makePooled<PavinaMatchState>(piece);
    // Reached when no name is equal, letter case included. A new kind of state needs its own line
    // above, or its written form ends here when read back.
    throw ModelXmlError("unknown piece type: " + type);
}

} // namespace zarrow
