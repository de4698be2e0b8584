// The record-and-replay form of tile states.
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

#include "gameplay/core/Model/ModelXml.h"
#include "gameplay/core/Model/PooledAllocator.h"
#include "gameplay/core/Model/States/Tiles/BackgroundState.h"
#include "gameplay/core/Model/States/Tiles/BroomState.h"
#include "gameplay/core/Model/States/Tiles/BubbleState.h"
#include "gameplay/core/Model/States/Tiles/CageState.h"
#include "gameplay/core/Model/States/Tiles/CagedBubbleState.h"
#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/Model/States/Tiles/FloodedBroomState.h"
#include "gameplay/core/Model/States/Tiles/FloodedPotionState.h"
#include "gameplay/core/Model/States/Tiles/FloodedPrizeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedSourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/FloodedTreasureChestState.h"
#include "gameplay/core/Model/States/Tiles/GraniteCagedBubbleState.h"
#include "gameplay/core/Model/States/Tiles/GroundState.h"
#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/Model/States/Tiles/PavinaWandStarState.h"
#include "gameplay/core/Model/States/Tiles/PipeState.h"
#include "gameplay/core/Model/States/Tiles/PotionState.h"
#include "gameplay/core/Model/States/Tiles/PrizeState.h"
#include "gameplay/core/Model/States/Tiles/QuorGraniteBlockState.h"
#include "gameplay/core/Model/States/Tiles/QuorMetalBlockState.h"
#include "gameplay/core/Model/States/Tiles/SourcePipeState.h"
#include "gameplay/core/Model/States/Tiles/TreasureChestState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// Every state keeps what it needs to come back as itself: a flooded broom carries its broom's name, so it says so
// apart, and the goal and pipe cells their ids.
platform::XmlElement BoardTileState::toXML(platform::XmlElement parent) const {
    platform::XmlElement element = parent.appendChild("state");
    // This name is the key that fromXML compares, so a new kind of state needs a branch there, and
    // a case below only if it carries data beyond its name.
    element.setAttribute("type", name());
    // The casts below rely on m_kind matching the concrete class. Each state passes its kind to
    // the base constructor, so reusing a kind for a second class would make a cast here read the
    // wrong type.
    switch (m_kind) {
    case TileStateKind::Background:
        ModelXml::setFlag(element, "isBorder", static_cast<const BackgroundState*>(this)->isBorder());
        break;
    // A flooded broom and a plain one share a name, and only this flag tells them apart on the way
    // back. A plain broom takes the default case and writes no flag.
    case TileStateKind::FloodedBroom: ModelXml::setFlag(element, "flooded", true); break;
    case TileStateKind::Potion: ModelXml::setInt(element, "id", static_cast<const PotionState*>(this)->id()); break;
    case TileStateKind::FloodedPotion:
        ModelXml::setInt(element, "id", static_cast<const FloodedPotionState*>(this)->id());
        break;
    case TileStateKind::SourcePipe:
        ModelXml::setInt(element, "id", static_cast<const SourcePipeState*>(this)->id());
        break;
    case TileStateKind::FloodedSourcePipe:
        ModelXml::setInt(element, "id", static_cast<const FloodedSourcePipeState*>(this)->id());
        break;
    case TileStateKind::Pipe: ModelXml::setInt(element, "id", static_cast<const PipeState*>(this)->id()); break;
    case TileStateKind::TreasureChest: {
        const auto* chest = static_cast<const TreasureChestState*>(this);
        // A chest needs both numbers to be rebuilt: one made with id 3 and limit 2 is written as
        // id 3, limit 2, and fromXML passes them to the constructor in that same order.
        ModelXml::setInt(element, "id", chest->id());
        ModelXml::setInt(element, "limit", chest->boosterRewardlimit());
        break;
    }
    case TileStateKind::FloodedTreasureChest: {
        const auto* chest = static_cast<const FloodedTreasureChestState*>(this);
        ModelXml::setInt(element, "id", chest->id());
        ModelXml::setInt(element, "limit", chest->boosterRewardlimit());
        break;
    }
    // For the remaining kinds the type name is enough. Passing details, such as the piece a cage
    // waits for, are not written and return at their defaults.
    default: break;
    }
    return element;
}

// The tile argument is unnamed and unused, so the result has no owner yet. The states that listen
// for neighbouring matches start doing so in setOwner, not here.
std::shared_ptr<BoardTileState> BoardTileState::fromXML(BoardTile*, const platform::XmlElement& element) {
    const std::string type = ModelXml::textAttribute(element, "type");
    // Both lambdas read their attribute only when called, so a type without an id or a limit, such
    // as rock, never asks for one.
    auto id = [&] { return ModelXml::intAttribute(element, "id"); };
    auto limit = [&] { return ModelXml::intAttribute(element, "limit"); };
    // With no isBorder attribute the background comes back as a non-border one; toXML writes the
    // attribute in either case.
    if (type == TileType::BACKGROUND.name()) return makePooled<BackgroundState>(ModelXml::flagAttribute(element, "isBorder", false));
    if (type == TileType::GROUND.name()) return makePooled<GroundState>();
    if (type == TileType::EMPTY.name()) return makePooled<EmptyState>();
    if (type == TileType::MAGIC.name()) return makePooled<MagicState>();
    if (type == TileType::BUBBLE.name()) return makePooled<BubbleState>();
    if (type == TileType::CAGE.name()) return makePooled<CageState>();
    if (type == TileType::CAGED_BUBBLE.name()) return makePooled<CagedBubbleState>();
    if (type == TileType::GRANITE_CAGED_BUBBLE.name()) return makePooled<GraniteCagedBubbleState>();
    if (type == TileType::QUOR_GRANITE_BLOCK.name()) return makePooled<QuorGraniteBlockState>();
    if (type == TileType::QUOR_METAL_BLOCK.name()) return makePooled<QuorMetalBlockState>();
    if (type == TileType::PAVINA_WAND_STAR.name()) return makePooled<PavinaWandStarState>();
    // One branch covers the four directions: broomType gives null for a name that is not a
    // broom's, and the chain goes on. Otherwise it gives the shared TileType object, whose address
    // directionOf compares later.
    if (const TileType* broom = FloodedBroomState::broomType(type)) {
        // An absent flag reads as false, which matches toXML: it sets the flag for flooded brooms
        // only.
        if (ModelXml::flagAttribute(element, "flooded", false)) return makePooled<FloodedBroomState>(*broom);
        return makePooled<BroomState>(*broom);
    }
    if (type == TileType::PRIZE.name()) return makePooled<PrizeState>();
    // Flooded prizes, potions, chests and source pipes have type names of their own, so unlike
    // brooms they need no flag.
    if (type == TileType::PRIZE_FLOODED.name()) return makePooled<FloodedPrizeState>();
    if (type == TileType::POTION.name()) return makePooled<PotionState>(id());
    if (type == TileType::POTION_FLOODED.name()) return makePooled<FloodedPotionState>(id());
    if (type == TileType::TREASURE.name()) return makePooled<TreasureChestState>(id(), limit());
    if (type == TileType::TREASURE_FLOODED.name()) return makePooled<FloodedTreasureChestState>(id(), limit());
    if (type == TileType::SOURCE_PIPE.name()) return makePooled<SourcePipeState>(id());
    if (type == TileType::SOURCE_PIPE_FLOODED.name()) return makePooled<FloodedSourcePipeState>(id());
    if (type == TileType::PIPE.name()) return makePooled<PipeState>(id());
    // Reached when no name above matched. Throwing stops a replay from going on with a substituted
    // cell.
    throw ModelXmlError("unknown tile state type: " + type);
}

} // namespace zarrow
