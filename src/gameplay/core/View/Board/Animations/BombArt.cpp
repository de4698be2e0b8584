/*
 * Gives the bomb animations their clips, sounds and forced matches; missing art throws, while a
 * missing sound manager or controller is passed over silently.
 */
#include "gameplay/core/View/Board/Animations/BombArt.h"

#include "foundation/Assets.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace zarrow {

std::shared_ptr<platform::MovieClip> BombArt::clip(const std::string& atlas, const std::string& prefix, double fps) {
    std::shared_ptr<platform::TextureAtlas> registered = Assets::getAtlas(atlas);
    if (!registered) throw std::runtime_error("The texture atlas " + atlas + " is not registered");
    std::vector<std::shared_ptr<platform::Texture>> frames = registered->getTextures(prefix);
    // A clip built here has at least one frame, which centre() relies on when it reads the first
    // one.
    if (frames.empty()) throw std::runtime_error("The texture atlas " + atlas + " has no textures " + prefix);
    auto clip = std::make_shared<platform::MovieClip>(std::move(frames), fps);
    clip->setLoop(false);
    clip->stop();
    return clip;
}

void BombArt::centre(platform::MovieClip& clip) {
    // The first frame alone sets the pivot, so a first frame 120 wide gives 60 whatever the size
    // of later frames.
    clip.setPivotX(clip.frames().front()->width() / 2);
    clip.setPivotY(clip.frames().front()->height() / 2);
}

void BombArt::sound(const std::string& id) {
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound(id);
}

void BombArt::forceMatch(int32_t pieceId) {
    // With no controller the piece is simply not set off.
    if (ControllerManager* controller = ControllerManager::currentOrNull()) controller->forcePieceMatch(pieceId);
}

} // namespace zarrow
