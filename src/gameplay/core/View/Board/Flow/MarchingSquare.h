#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
class Image;
class MovieClip;
} // namespace zarrow::platform

namespace zarrow {

class FlowAssets;
class FlowGrid;

// One flow cell's square: the picture of its wetness index, and a transition clip in its place whenever the index
// gains bits; the picture comes back, for the new index, when the clip has played.
class MarchingSquare : public std::enable_shared_from_this<MarchingSquare> {
public:
    MarchingSquare(int32_t cellRow, int32_t cellColumn, platform::Container& drawing, const FlowGrid& grid,
                   const FlowAssets& assets);
    ~MarchingSquare();
    MarchingSquare(const MarchingSquare&) = delete;
    MarchingSquare& operator=(const MarchingSquare&) = delete;

    // Once per flow tick: true when full and already full at the previous tick.
    bool update();
    void removeFromParent();
    void removeTransition();
    void dispose();
    int32_t idx() const { return m_idx; }
    const std::shared_ptr<platform::Image>& image() const { return m_image; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& transitions() const { return m_transitions; }

private:
    void transitionEnded(const std::shared_ptr<platform::MovieClip>& clip);
    static void takeOff(const std::shared_ptr<platform::MovieClip>& clip);

    int32_t m_cellRow, m_cellColumn;
    platform::Container& m_drawing;
    const FlowGrid& m_grid;
    const FlowAssets& m_assets;
    int32_t m_idx;
    std::shared_ptr<platform::Image> m_image;
    // Playing transitions, the latest last.
    std::vector<std::shared_ptr<platform::MovieClip>> m_transitions;
    bool m_disposed = false;
};

} // namespace zarrow
