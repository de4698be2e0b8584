#include "gameplay/core/View/Board/Tiles/AnimatedTilePlacer.h"

#include "platform/core/RuntimeRandom.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scheduler.h"

#include <cmath>
#include <stdexcept>

namespace zarrow {

AnimatedTilePlacer::AnimatedTilePlacer(platform::Container* layer, std::vector<std::shared_ptr<platform::Texture>> textures,
                                       double fps, bool random)
    : TilePlacer(layer), m_textures(std::move(textures)), m_fps(fps), m_random(random) {
    if (m_textures.empty()) throw std::runtime_error("An animated tile has no frames in its atlas");
}

std::shared_ptr<platform::DisplayObject> AnimatedTilePlacer::getTile(const TileVO&) {
    auto clip = std::make_shared<platform::MovieClip>(m_textures, m_fps);
    clip->setPivotX(m_textures.front()->width() / 2);
    clip->setPivotY(m_textures.front()->height() / 2);
    clip->setLoop(true);
    // Drawn unscaled on whole pixels, as the tiles around it.
    clip->setSmoothing(false);
    if (m_random)
        clip->setCurrentFrame(static_cast<int32_t>(std::floor(platform::RuntimeRandom::i().random() * clip->numFrames())));
    // The clip leaves the scheduler by itself once it is disposed with its tile's art.
    platform::Scheduler::i().add(clip);
    clip->play();
    return clip;
}

} // namespace zarrow
