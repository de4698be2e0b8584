#pragma once

#include "platform/object/ObjectValue.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class DisplayObject;
class LoaderQueue;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class FrameSprite;

// The extra-moves clip ("movesLeftAnim" of "MovesPowerupSym" over "MovesPowerupAtlas"), made once on a level
// limited by moves and reused for every extension. No extra-time clip is loaded.
class LoseConditionExtendedDecorationAssets {
public:
    static inline const std::string SYM = "MovesPowerupSym";
    static inline const std::string ATLAS = "MovesPowerupAtlas";

    LoseConditionExtendedDecorationAssets();
    ~LoseConditionExtendedDecorationAssets();
    LoseConditionExtendedDecorationAssets(const LoseConditionExtendedDecorationAssets&) = delete;
    LoseConditionExtendedDecorationAssets& operator=(const LoseConditionExtendedDecorationAssets&) = delete;

    static void QueueAssets(platform::LoaderQueue& queue);
    const std::shared_ptr<FrameSprite>& movesAnimation() const { return m_movesAnimation; }
    const std::shared_ptr<FrameSprite>& timeAnimation() const { return m_timeAnimation; }
    void dispose();

private:
    // The clips read their frames from the descriptor, so it lives as long as they do.
    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::DisplayObject> m_layout;
    std::shared_ptr<FrameSprite> m_movesAnimation;
    std::shared_ptr<FrameSprite> m_timeAnimation;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    bool m_disposed = false;
};

} // namespace zarrow
