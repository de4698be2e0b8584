#pragma once

#include "gameplay/core/View/Board/Animation.h"

namespace zarrow {

// Moves a piece view in a straight line between two cells over a duration, optionally fading it in between two
// times; leaves its batch early once its progress has passed the completion fraction. Without a piece it only
// keeps time.
class MoveAnimation : public Animation {
public:
    MoveAnimation(Piece* piece, int32_t batchType, double fromX, double fromY, double toX, double toY, double duration,
                  double fadeInStart = -1, double fadeInEnd = -1, double completion = 1);
    const char* className() const override { return "MoveAnimation"; }
    // Elapsed time over the duration, 0 to 1.
    double progress() const;

protected:
    bool updateImpl() override;

private:
    int32_t m_startX, m_startY, m_endX, m_endY;
    double m_elapsed = 0;
    double m_duration;
    double m_fadeInStart;
    double m_fadeInEnd;
    double m_completion;
};

} // namespace zarrow
