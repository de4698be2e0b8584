/*
 * Plays a match effect over a piece and fades the piece with it. The constructor takes a clip from
 * the asset manager and leaves it hidden on the effects layer. Each update advances it by the
 * frame's time, so it must not also be added to the scheduler. At the end the clip is given back,
 * and the destructor covers an animation dropped sooner.
 */
#include "gameplay/core/View/Board/Animations/PieceMatch.h"

#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesAssetManager.h"
#include "platform/display/Container.h"
#include "platform/display/MovieClip.h"

#include <algorithm>

namespace zarrow {

PieceMatch::PieceMatch(Piece* piece, bool blown, int32_t batchType, const PieceVO*, double completion)
    : Animation(piece, batchType), m_completion(completion) {
    PiecesAssetManager* assets = PiecesAssetManager::current();
    // With no clip, progress() gives 1 and the first update ends the animation.
    if (!assets) return;
    m_clip = blown ? assets->getGameplayMovie(Atlas::OBSTACLES, "boostersPiecesEffect_", FPS)
                   : assets->getGameplayMovie(Atlas::GAMEPLAY, "MatchEffect_", FPS);
    // A pooled clip may carry state from its last use, so speed, pivot, frame, visibility and
    // looping are all set again.
    m_clip->setFps(FPS);
    m_clip->setPivotX(m_clip->texture()->width() / 2);
    m_clip->setPivotY(m_clip->texture()->height() / 2);
    m_clip->setCurrentFrame(0);
    m_clip->stop();
    m_clip->setVisible(false);
    m_clip->setLoop(false);
    if (Layers* layers = Layers::current()) layers->effects().addChild(m_clip);
}

PieceMatch::~PieceMatch() {
    // Dropped before its end (the level went): the clip still leaves its layer.
    if (m_clip) m_clip->removeFromParent();
}

double PieceMatch::progress() const {
    const double total = m_clip ? m_clip->totalTime() : 0;
    if (total <= 0) return 1;
    return std::clamp(m_elapsed / total, 0.0, 1.0);
}

std::string PieceMatch::matchSound(int32_t chainCounter) {
    // A chain of 0 gives "Match01", 7 gives "Match07" and 12 gives "Match10".
    const int32_t n = std::clamp(chainCounter, 1, 10);
    return n < 10 ? "Match0" + std::to_string(n) : "Match10";
}

bool PieceMatch::updateImpl() {
    if (progress() > m_completion) unblockFurtherAnimations();
    if (!m_clip) return false;
    if (!m_started) {
        m_started = true;
        m_clip->setVisible(true);
        m_clip->setCurrentFrame(0);
        m_clip->play();
        if (SfxMgr* sfx = SfxMgr::i()) {
            ModelManager* model = GameResolver::modelOrNull();
            sfx->playSound(matchSound(model ? model->scoreManager().chainCounter() : 1));
        }
    }
    const double dt = Time::i().elapsedTime();
    m_elapsed += dt;
    m_clip->advanceTime(dt);
    Piece* p = piece();
    if (p && p->asset()) {
        m_clip->setPosition(p->asset()->x(), p->asset()->y());
        // At frame 3 of 12 the alpha is 0.75. The last frame still leaves 1/12, which is why the
        // end sets 0 itself.
        p->setAlpha(1 - static_cast<double>(m_clip->currentFrame()) / m_clip->numFrames());
    }
    if (m_elapsed < m_clip->totalTime()) return true;
    m_clip->removeFromParent();
    if (PiecesAssetManager* assets = PiecesAssetManager::current()) assets->recycleGameplayAsset(m_clip);
    // Once recycled, the clip may serve another piece, so the pointer is dropped and the
    // destructor cannot pull it off that piece's layer.
    m_clip.reset();
    if (p) p->setAlpha(0);
    return false;
}

} // namespace zarrow
