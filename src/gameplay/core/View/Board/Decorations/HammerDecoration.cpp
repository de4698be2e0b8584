/*
 * Shows one pass of a strike clip centred on a board cell. The constructor prepares the clip, the
 * first update puts it on the effects layer, and each update advances it until the last frame is
 * reached. With no clip available the decoration ends on its first update.
 */
#include "gameplay/core/View/Board/Decorations/HammerDecoration.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"

namespace zarrow {

HammerDecoration::HammerDecoration(int32_t column, int32_t row) {
    if (PiecesAssetManager* assets = PiecesAssetManager::current())
        m_clip = assets->getGameplayMovie(Atlas::OBSTACLES, "VerrantMatch_", 24);
    if (!m_clip) return;
    m_clip->setLoop(false);
    m_clip->setCurrentFrame(0);
    m_clip->setPivotX(m_clip->width() / 2);
    m_clip->setPivotY(m_clip->height() / 2);
    m_clip->setPosition(BoardTilesManager::getPixelX(column), BoardTilesManager::getPixelY(row));
    m_clip->setTouchable(false);
}

HammerDecoration::~HammerDecoration() {
    if (m_clip) m_clip->removeFromParent(true);
}

bool HammerDecoration::update() {
    if (!m_clip) return false;
    if (!m_started) {
        m_started = true;
        if (Layers* layers = Layers::current()) layers->effects().addChild(m_clip);
        m_clip->play();
    }
    m_clip->advanceTime(Time::i().elapsedTime());
    // Looping is off, so the clip comes to rest on its last index: with 10 frames the effect ends
    // once currentFrame is 9.
    if (m_clip->currentFrame() < m_clip->numFrames() - 1) return true;
    m_clip->stop();
    m_clip->removeFromParent(true);
    m_clip.reset();
    return false;
}

} // namespace zarrow
