#pragma once

#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/ModelEventListener.h"
#include "gameplay/core/Model/States/Tiles/TileStateKind.h"
#include "gameplay/core/Model/PooledAllocator.h"
#include "platform/object/XmlElement.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

class TileType;


// What kind of cell a tile is: how pieces fall into, through and out of it and what a match of it does.
// A state belongs to one tile and is never shared; a cell changes kind only by getting a new state.
class BoardTileState : public std::enable_shared_from_this<BoardTileState> {
public:
    virtual ~BoardTileState() = default;

    const std::string& name() const;
    const TileType& tileType() const { return *m_type; }
    TileStateKind kind() const { return m_kind; }
    BoardTile* owner() const { return m_owner; }
    virtual void setOwner(BoardTile* tile) { m_owner = tile; }

    // The cell cannot hold a piece.
    bool isHollow() const { return m_hollow; }
    // A falling piece stops above it and a piece in it does not fall.
    bool isObstacle() const { return m_obstacle; }
    // The open cell below it is refilled as if it were at the top of the window.
    bool isSpawner() const { return m_spawner; }

    // The open cell or a state derived from it (goal cells, pipes, brooms).
    bool isEmptyKind() const;
    // The magic cell or a state derived from it (the flooded goal cells and the flooded broom).
    bool isMagicKind() const;

    // The record-and-replay form: "state" with the name in "type", and the state's data (the border flag, a goal's
    // or pipe's id, a chest's reward limit, a flooded broom's flag).
    platform::XmlElement toXML(platform::XmlElement parent) const;
    // A new state (without owner) from that form, for the tile (which may be null); ModelXmlError for a name no
    // state has or missing data.
    static std::shared_ptr<BoardTileState> fromXML(BoardTile* tile, const platform::XmlElement& element);

    // Called on every tile of a match group with the whole group before any of them is matched.
    virtual void gatherMatchData(TileList tiles) {}
    // The cell has been matched. False only when the cell's piece was locked and not handed the match.
    virtual bool onMatch(TileList tiles, ModelCommandList& commands);

protected:
    BoardTileState(const TileType& type, TileStateKind kind, bool hollow, bool obstacle, bool spawner)
        : m_type(&type), m_kind(kind), m_hollow(hollow), m_obstacle(obstacle), m_spawner(spawner) {}

    // The base match: the tile-match event for the owner, then the owner's unlocked piece takes the match.
    bool baseOnMatch(TileList tiles, ModelCommandList& commands);
    // The base match, then the owner becomes Next and Record (its description after the change and the piece that
    // stood on it) is appended; the result is the base match's.
    template <typename Next, typename Record>
    bool matchIntoNextLayer(TileList tiles, ModelCommandList& commands) {
        const int32_t pieceId = ownerPieceId();
        const bool result = baseOnMatch(tiles, commands);
        BoardTile& tile = *owner();
        switchOwnerTo(makePooled<Next>());
        appendCommand<Record>(commands, tile.getVO(), pieceId);
        return result;
    }
    // Installs the next state on the owner tile.
    void switchOwnerTo(std::shared_ptr<BoardTileState> next);
    // Listens for tile matches on the model's hub and hands them to onNeighbourMatch while this state lives; once it
    // is gone the listener answers true and leaves.
    ModelEventListener listenToTileMatches();
    // A tile was matched (its piece still on it); true when this state is done listening.
    virtual bool onNeighbourMatch(BoardTile& matched, ModelCommandList& commands) { return false; }
    // The matched tile is one of the four cells orthogonally next to the owner.
    bool isOrthogonalNeighbour(const BoardTile& tile) const;
    // A copy of the owner's description as it is now.
    TileVO ownerVO() const;
    int32_t ownerPieceId() const;

private:
    const TileType* m_type;
    TileStateKind m_kind;
    bool m_hollow;
    bool m_obstacle;
    bool m_spawner;
    BoardTile* m_owner = nullptr;
};

} // namespace zarrow
