#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class Container;
class MovieClip;
} // namespace zarrow::platform

namespace zarrow {

class FlowAssets;
class FlowGrid;
class MarchingSquare;

// One open tile's drawing: its 16 marching squares, and its flooded clip, which fades in over them once they are
// all full and then replaces them.
class FlowCell : public std::enable_shared_from_this<FlowCell> {
public:
    FlowCell(int32_t row, int32_t column, platform::Container& drawing, const FlowGrid& grid, const FlowAssets& assets);
    ~FlowCell();
    FlowCell(const FlowCell&) = delete;
    FlowCell& operator=(const FlowCell&) = delete;

    // Every square steps (all start their transitions on the same tick); true when all are full.
    bool update();
    // Shows the flooded clip at a random frame, looping, fading in over 0.3 s; the squares go when it is in.
    void displayStaticAnimation();
    void removeMarchingSquares();
    void removeClip();
    void dispose();

    int32_t row() const { return m_row; }
    int32_t column() const { return m_column; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return m_clip; }
    const std::vector<std::shared_ptr<MarchingSquare>>& squares() const { return m_squares; }

private:
    int32_t m_row, m_column;
    platform::Container& m_drawing;
    std::vector<std::shared_ptr<MarchingSquare>> m_squares;
    std::shared_ptr<platform::MovieClip> m_clip;
    bool m_disposed = false;
};

} // namespace zarrow
