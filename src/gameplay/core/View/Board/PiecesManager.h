#pragma once

#include "gameplay/core/Controller/View/IPiecesManager.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zarrow {

class Piece;
class PieceScoreDisplayManager;
class PieceVO;

// The level's piece views: by id (an entry stays until the level view goes) and in update order (a finished view
// leaves the list and loses its display object to the pool).
class PiecesManager : public IPiecesManager {
public:
    PiecesManager();
    ~PiecesManager() override;

    // The running level view's manager, or null.
    static PiecesManager* current();

    // The level's start pieces, each at alpha 0, in list order.
    void init(const std::vector<PieceVO>& pieces);
    // Registers a view made elsewhere and returns it.
    Piece* addPiece(std::unique_ptr<Piece> piece);
    // Null for an id never created; the finished view for an id already removed.
    Piece* getPiece(int32_t id) const;
    const std::vector<Piece*>& pieces() const { return m_pieces; }
    PiecesAssetManager& assets() { return m_assets; }
    PieceScoreDisplayManager& scoreDisplayManager() { return *m_scoreDisplayManager; }

    // No piece view in the list has a blocking animation; none has any animation.
    bool allPiecesStatic() const;
    bool noPieceAnimated() const;
    // Once per frame: every view in order, the finished ones dropped; then the score pop-ups.
    void update();

    // IPiecesManager.
    bool hasPiece(int32_t pieceId) override;
    bool isBlocked(int32_t pieceId) override;
    std::string blockingAnimation(int32_t pieceId) override;
    // A new view at alpha 1 (a piece the controller spawns).
    void addPiece(const PieceVO& piece) override;

private:
    PiecesAssetManager m_assets;
    std::vector<Piece*> m_pieces;
    std::unordered_map<int32_t, std::unique_ptr<Piece>> m_byId;
    std::unique_ptr<PieceScoreDisplayManager> m_scoreDisplayManager;
};

} // namespace zarrow
