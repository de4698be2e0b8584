#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
class MovieClip;
} // namespace zarrow::platform

namespace zarrow {

// An obstacle's clip at a tile: built from the atlas's textures of a prefix when queued; at its turn it starts on
// its layer with its sound and the animation ends at once. The clip leaves the scheduler and its layer after its
// first pass.
class ObstacleClipAnimation : public TileAnimation {
public:
    struct Art {
        const std::string& atlas;
        const char* prefix;
        double fps;
        const char* sound; // null: silent
    };
    ObstacleClipAnimation(int32_t column, int32_t row, const Art& art, platform::Container& layer);
    bool update(double dt) override;
    const std::shared_ptr<platform::MovieClip>& clip() const { return m_clip; }

    // Starts a clip on a layer for one pass; it takes itself off the scheduler and the layer when the pass ends.
    static void playOnce(const std::shared_ptr<platform::MovieClip>& clip, platform::Container& layer);

protected:
    // Runs just before the clip starts.
    virtual void beforeStart() {}
    int32_t column() const { return m_column; }
    int32_t row() const { return m_row; }

private:
    int32_t m_column, m_row;
    const char* m_sound;
    platform::Container& m_layer;
    std::shared_ptr<platform::MovieClip> m_clip;
};

} // namespace zarrow
