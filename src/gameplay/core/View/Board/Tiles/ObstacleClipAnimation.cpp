/*
 * Builds an obstacle's clip early and starts it later. The constructor loads and places the clip,
 * the first update puts it on its layer, and playOnce's listener clears it away at the end. The
 * animation does not wait for that, so whatever is queued behind it runs while the clip plays.
 */
#include "gameplay/core/View/Board/Tiles/ObstacleClipAnimation.h"

#include "foundation/Assets.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace zarrow {

// The sound pointer and the layer are kept, not copied, so both must outlive the animation; a
// string literal does.
ObstacleClipAnimation::ObstacleClipAnimation(int32_t column, int32_t row, const Art& art, platform::Container& layer)
    : m_column(column), m_row(row), m_sound(art.sound), m_layer(layer) {
    std::shared_ptr<platform::TextureAtlas> atlas = Assets::getAtlas(art.atlas);
    std::vector<std::shared_ptr<platform::Texture>> frames = atlas ? atlas->getTextures(art.prefix) : decltype(frames){};
    // A missing atlas and a prefix without textures both end here, when the animation is queued
    // rather than at its turn. The check also guards the use of the first frame below.
    if (frames.empty()) throw std::runtime_error(std::string("The obstacle clip ") + art.prefix + " has no frames in " + art.atlas);
    m_clip = std::make_shared<platform::MovieClip>(std::move(frames), art.fps);
    m_clip->setLoop(false);
    // The pivot comes from the first frame, whose centre lands on the tile's pixel position.
    m_clip->setPivotX(m_clip->frames().front()->width() / 2);
    m_clip->setPivotY(m_clip->frames().front()->height() / 2);
    m_clip->setPosition(BoardTilesManager::getPixelX(column), BoardTilesManager::getPixelY(row));
    m_clip->setTouchable(false);
    // Drawn unscaled on whole pixels, as the tiles around it.
    m_clip->setSmoothing(false);
}

bool ObstacleClipAnimation::update(double) {
    beforeStart();
    playOnce(m_clip, m_layer);
    if (m_sound)
        if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound(m_sound);
    // False ends the animation after this one call, so the clip is started once.
    return false;
}

void ObstacleClipAnimation::playOnce(const std::shared_ptr<platform::MovieClip>& clip, platform::Container& layer) {
    layer.addChild(clip);
    // Held weakly: the scheduler and the layer own the clip while it plays; nobody else listens to it.
    clip->addEventListener(platform::DisplayEvent::COMPLETE,
                           [weak = std::weak_ptr<platform::MovieClip>(clip)](platform::Event&) {
                               // The strong reference keeps the clip alive to the end of the
                               // handler, even if the scheduler and the layer held the last ones.
                               std::shared_ptr<platform::MovieClip> c = weak.lock();
                               if (!c) return;
                               c->removeEventListeners(platform::DisplayEvent::COMPLETE);
                               platform::Scheduler::i().remove(c.get());
                               c->removeFromParent();
                           });
    platform::Scheduler::i().add(clip);
    clip->play();
}

} // namespace zarrow
