#pragma once

#include "display/RotationManager.h"
#include "gameplay/core/View/InitializationAnimation.h"
#include "platform/core/EventListener.h"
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

// The "ready, go" clip under the HUD. Built stopped when the level view is built; update plays it once, and its end
// starts the tutorials' level timer and switches the controller on. Without its content the end comes at once.
class ReadyGoAnimation : public InitializationAnimation {
public:
    static inline const std::string SYM = "ReadyGoSym";
    static inline const std::string ATLAS = "ReadyGOAtlas";

    ReadyGoAnimation();
    ~ReadyGoAnimation() override;

    static void QueueInitializationAssets(platform::LoaderQueue& queue);

    bool update() override;
    std::string name() const override { return "ReadyGoAnimation"; }

    const std::shared_ptr<FrameSprite>& clip() const { return m_clip; }
    bool finished() const { return m_finished; }

private:
    void place(bool landscape);
    void onComplete();
    void release();

    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::DisplayObject> m_tree;
    std::shared_ptr<FrameSprite> m_clip;
    double m_baseX = 0, m_baseY = 0;
    platform::EventListener m_completeListener;
    RotationManager::Listener m_placement;
    bool m_finished = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zarrow
