/*
 * Turns the names and records of FlowAssetDB into textures and clips from one atlas. Clips are
 * built anew on each call, so their playback state is not shared between tiles. A prefix that
 * matches no frames throws, while a pair without a record gives null, as do the getters after
 * dispose.
 */
#include "gameplay/core/View/Board/Flow/FlowAssets.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Atlas.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace zarrow {

namespace {

std::shared_ptr<platform::MovieClip> centredClip(std::vector<std::shared_ptr<platform::Texture>> frames, double fps,
                                                 const char* what) {
    if (frames.empty()) throw std::runtime_error(std::string("The flow clip ") + what + " has no frames");
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), fps);
    // With the pivot in the middle of the first frame, the clip's position means its centre, and
    // turning or mirroring leaves it in place. The size is read through the clip because frames
    // has been moved from.
    clip->setPivotX(clip->frames().front()->width() / 2);
    clip->setPivotY(clip->frames().front()->height() / 2);
    clip->setTouchable(false);
    // Unscaled, turned by quarters: nearest sampling draws the same, in the batch of the board's other art.
    clip->setSmoothing(false);
    return clip;
}

} // namespace

FlowAssets::FlowAssets() : m_atlas(Assets::getAtlas(Atlas::GAMEPLAY)) {
    if (!m_atlas) throw std::runtime_error("The magic flow needs the atlas " + Atlas::GAMEPLAY);
}

std::shared_ptr<platform::Texture> FlowAssets::getTexture(int32_t index) const {
    return m_atlas ? m_atlas->getTexture(m_db.getTextureName(index)) : nullptr;
}

std::shared_ptr<platform::MovieClip> FlowAssets::getTransition(int32_t from, int32_t to) const {
    const FlowTransition* t = m_db.getTransition(from, to);
    if (!t || !m_atlas) return nullptr;
    auto clip = centredClip(m_atlas->getTextures(t->textures), 30, t->textures.c_str());
    clip->setLoop(false);
    // Mirrored in the clip's own frame, then turned.
    if (t->flip) clip->setScaleX(-1);
    // The other order would show a different change: clip 1 (1 to 3) turned by 90 degrees is 8 to
    // 9, and mirrored after that 4 to 6, not 1 to 9.
    clip->setRotation(t->rotation);
    return clip;
}

std::shared_ptr<platform::MovieClip> FlowAssets::getAnimation() const {
    if (!m_atlas) return nullptr;
    // Looping is left to the caller; FlowCell switches it on.
    return centredClip(m_atlas->getTextures("GreenEffect_"), 12, "GreenEffect_");
}

void FlowAssets::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_atlas.reset();
    m_db.dispose();
}

} // namespace zarrow
