#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"

namespace zarrow {

// Waits a time of the frame clock; ends on the first update that leaves the time left below 0.
class WaitTimeAnimation : public TileAnimation {
public:
    explicit WaitTimeAnimation(double seconds) : m_timeLeft(seconds) {}
    bool update(double dt) override;

private:
    double m_timeLeft;
};

} // namespace zarrow
