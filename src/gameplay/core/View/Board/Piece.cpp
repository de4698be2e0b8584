/*
 * Ties a model piece's id to a pooled image on the jewels layer and to the animations that act on
 * it. The constructor needs a current PiecesAssetManager and throws without one; a missing camera
 * or missing layers are tolerated. The owner calls update once a frame and, when finished with the
 * view, destroyAsset to give the image back.
 */
#include "gameplay/core/View/Board/Piece.h"

#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/util/PieceVO.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"

#include <cmath>
#include <stdexcept>

namespace zarrow {

Piece::Piece(const PieceVO& vo) : m_id(vo.pieceID()), m_pieceType(vo.jewelType()), m_pieceColor(vo.jewelColor()) {
    PiecesAssetManager* assets = PiecesAssetManager::current();
    if (!assets) throw std::logic_error("Piece: no level view to make piece views in");
    std::shared_ptr<platform::Image> image = assets->getPieceAsset(m_pieceType, m_pieceColor);
    image->setPivotX(image->texture()->width() / 2);
    image->setPivotY(image->texture()->height() / 2);
    image->setPosition(BoardTilesManager::getPixelX(vo.xPosition()), BoardTilesManager::getPixelY(vo.yPosition()));
    image->setTouchable(false);
    bool visible = true;
    // Without a camera the piece starts visible.
    if (Camera* camera = Camera::current()) visible = camera->getCurrentBounds().containsVisual(vo.xPosition(), vo.yPosition());
    image->setVisible(visible);
    m_asset = image;
    if (Layers* layers = Layers::current()) layers->jewels().addChild(m_asset);
}

// Does not take the display object off its layer or return it to the pool; destroyAsset has to be
// called for that.
Piece::~Piece() = default;

void Piece::setVisible(bool visible) {
    if (m_asset && m_asset->visible() != visible) m_asset->setVisible(visible);
}

void Piece::addConcurrentAnimation(std::unique_ptr<Animation> animation) { m_concurrent.push_back(std::move(animation)); }

void Piece::addBlockingAnimation(std::unique_ptr<Animation> animation) { m_blocking.push_back(std::move(animation)); }

// The piece keeps ownership, and the pointer is valid until update removes that animation.
Animation* Piece::getCurrentBlockingAnimation() const { return m_blocking.empty() ? nullptr : m_blocking.front().get(); }

bool Piece::update() {
    // By index: a step may add animations to this piece.
    for (size_t i = 0; i < m_concurrent.size();) {
        if (!m_concurrent[i]->update())
            m_concurrent.erase(m_concurrent.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // At most one blocking animation steps per call, so the next one starts a frame later. A piece
    // marked for removal with two that each end on their first step returns true, then false.
    if (!m_blocking.empty() && !m_blocking.front()->update()) m_blocking.erase(m_blocking.begin());
    return !(m_markedForRemoval && m_blocking.empty() && m_concurrent.empty());
}

void Piece::destroyAsset() {
    if (!m_asset) return;
    m_asset->setVisible(false);
    // Taken off its layer before it goes to the pool, so that it can be given out again without a
    // parent. Resetting the pointer makes a second call do nothing.
    m_asset->removeFromParent();
    if (PiecesAssetManager* assets = PiecesAssetManager::current()) assets->recycleGameplayAsset(m_asset);
    m_asset.reset();
}

void Piece::move(double x, double y) {
    if (!m_asset) return;
    // 10.7 becomes 10 and -3.6 becomes -3.
    m_asset->setPosition(std::trunc(x), std::trunc(y));
}

void Piece::setAlpha(double alpha) {
    if (m_asset) m_asset->setAlpha(alpha);
}

std::string Piece::toString() const {
    // Without a display object both numbers are 0, which looks the same as cell (0, 0).
    const int32_t x = m_asset ? BoardTilesManager::getGridX(m_asset->x()) : 0;
    const int32_t y = m_asset ? BoardTilesManager::getGridY(m_asset->y()) : 0;
    return "[Piece id: " + std::to_string(m_id) + " type: " + m_pieceType + " color: " + m_pieceColor +
           " x: " + std::to_string(x) + " y: " + std::to_string(y) + "]";
}

} // namespace zarrow
