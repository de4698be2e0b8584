#pragma once

#include "gameplay/core/View/Board/Flow/FlowAssetDB.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

// The flow's textures and clips from the gameplay atlas, taken when the flow starts.
class FlowAssets {
public:
    // Throws std::runtime_error when the gameplay atlas is not registered.
    FlowAssets();

    // A random variant of the index's square picture.
    std::shared_ptr<platform::Texture> getTexture(int32_t index) const;
    // A new transition clip (30 frames per second), centred, turned and mirrored as its record says; null for a
    // pair without a record.
    std::shared_ptr<platform::MovieClip> getTransition(int32_t from, int32_t to) const;
    // A new flooded-tile clip (12 frames per second), centred.
    std::shared_ptr<platform::MovieClip> getAnimation() const;
    const FlowAssetDB& db() const { return m_db; }
    void dispose();

private:
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    FlowAssetDB m_db;
    bool m_disposed = false;
};

} // namespace zarrow
