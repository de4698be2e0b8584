/*
 * Plays a clip borrowed from the decorations manager's asset set, choosing it by the lose
 * condition and shifting it with the screen orientation. The constructor picks the clip and
 * registers an orientation listener; update attaches, advances and finally releases it. The clip
 * is shared and used again, so it is taken off its parent here but not disposed.
 */
#include "gameplay/core/View/Board/Decorations/LoseConditionExtendedDecoration.h"

#include "Zarrow.h"
#include "foundation/Time.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Decorations/LoseConditionExtendedDecorationAssets.h"
#include "gameplay/core/View/Board/Layers.h"
#include "platform/display/Container.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

LoseConditionExtendedDecoration::LoseConditionExtendedDecoration(const std::string& condition, int32_t) {
    DecorationsManager* decorations = DecorationsManager::current();
    LoseConditionExtendedDecorationAssets* assets =
        decorations ? decorations->loseConditionExtendedDecorationAssets() : nullptr;
    if (!assets) return;
    m_clip = condition == LoseCondition::TIME ? assets->timeAnimation() : assets->movesAnimation();
    if (!m_clip) return;
    // The listener holds the clip weakly, so being registered does not keep the clip alive; once
    // the clip is gone a call does nothing.
    m_orientation = RotationManager::makeListener([clip = std::weak_ptr<FrameSprite>(m_clip)](bool landscape) {
        if (auto c = clip.lock()) c->setPosition(landscape ? 0 : -128, landscape ? 0 : 128);
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        // Placing happens at once through the same listener, so the clip has a position before any
        // rotation; with no manager, landscape is assumed.
        rotation->adviceOrientation(*m_orientation);
    } else {
        (*m_orientation)(true);
    }
}

LoseConditionExtendedDecoration::~LoseConditionExtendedDecoration() {
    stopFollowing();
    if (m_clip) {
        m_clip->stop();
        m_clip->removeFromParent();
    }
}

void LoseConditionExtendedDecoration::stopFollowing() {
    if (!m_orientation) return;
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
    m_orientation.reset();
}

bool LoseConditionExtendedDecoration::update() {
    if (!m_clip) return false;
    // The assets hand the clip over stopped, so the playing state doubles as the started flag.
    if (!m_clip->isPlaying()) {
        if (Layers* layers = Layers::current()) layers->powerupDecorections().addChild(m_clip);
        m_clip->gotoAndPlay(1);
    }
    // It also runs on the animation scheduler while it plays: twice its frame rate in all.
    m_clip->advanceTime(Time::i().elapsedTime());
    if (m_clip->currentFrame() < m_clip->totalFrames() - 1) return true;
    m_clip->stop();
    m_clip->removeFromParent();
    m_clip.reset();
    stopFollowing();
    return false;
}

} // namespace zarrow
