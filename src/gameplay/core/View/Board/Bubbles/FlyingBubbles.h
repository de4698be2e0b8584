#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarrow {

class Bubble;

// The bubbles in flight from wand stars, on the board's obstacles layer; each landing is reported to the controller
// (bubbleTile of the target cell) in the frame it arrives, the last spawned first.
class FlyingBubbles {
public:
    // (column, row) of a landing; the controller's bubbleTile by default.
    using LandingReport = std::function<void(int32_t column, int32_t row)>;

    explicit FlyingBubbles(LandingReport report = {});
    ~FlyingBubbles();

    // Board pixels (tile centres).
    void spawnBubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    void update(double dt);
    void removeBubble(Bubble& bubble);
    const std::vector<std::shared_ptr<Bubble>>& bubbles() const { return m_bubbles; }

private:
    LandingReport m_report;
    std::vector<std::shared_ptr<Bubble>> m_bubbles;
};

} // namespace zarrow
