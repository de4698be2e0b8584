#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// An armed area bomb swings its clip between the start frame and its last frame, a quarter frame per step, until
// its explosion's "piece.match".
class StandardBombIdleBeforeExplosionAnimation : public Animation {
public:
    static constexpr double STEP = 0.25;

    StandardBombIdleBeforeExplosionAnimation(Piece* piece, int32_t batchType, int32_t startFrame);
    const char* className() const override { return "StandardBombIdleBeforeExplosionAnimation"; }

protected:
    bool updateImpl() override;

private:
    std::weak_ptr<platform::MovieClip> m_clip;
    int32_t m_startFrame;
    double m_cursor = -1;
    double m_step = STEP;
    std::shared_ptr<bool> m_done = std::make_shared<bool>(false);
};

} // namespace zarrow
