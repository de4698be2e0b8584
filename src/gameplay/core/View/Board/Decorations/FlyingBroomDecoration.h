#pragma once

#include "gameplay/core/View/Board/Decorations/Decoration.h"
#include "gameplay/core/util/GridPoint.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// A broom flying in a straight line over the board, turned and mirrored after its direction.
class FlyingBroomDecoration : public Decoration {
public:
    // (x, y): start in board pixels; direction: a unit step; distance in pixels over duration seconds.
    FlyingBroomDecoration(double x, double y, const GridPoint& direction, double distance, double duration);
    ~FlyingBroomDecoration() override;
    bool update() override;
    const std::shared_ptr<platform::MovieClip>& clip() const { return m_clip; }

private:
    std::shared_ptr<platform::MovieClip> m_clip;
    GridPoint m_direction;
    double m_speed;
    double m_timeLeft;
    bool m_started = false;
};

} // namespace zarrow
