#pragma once

#include "gameplay/core/View/Board/Animation.h"
#include "platform/display/Easing.h"

#include <memory>

namespace zarrow::platform {
class DisplayObject;
class Tween;
} // namespace zarrow::platform

namespace zarrow {

// Moves a piece view to a cell with a tween of the animation scheduler; reports completion once the tween has run
// the completion fraction of its time (the tween goes on while the animation lives).
class EasedMoveAnimation : public Animation {
public:
    EasedMoveAnimation(Piece* piece, int32_t batchType, double fromX, double fromY, double toX, double toY,
                       double duration, double completion = 1,
                       platform::Easing::Function easing = platform::Easing::easeInOut);
    ~EasedMoveAnimation() override;
    const char* className() const override { return "EasedMoveAnimation"; }

protected:
    bool updateImpl() override;

private:
    int32_t m_endX, m_endY;
    double m_duration;
    double m_completion;
    platform::Easing::Function m_easing;
    std::shared_ptr<platform::Tween> m_tween;
    std::shared_ptr<bool> m_active = std::make_shared<bool>(true);
    bool m_started = false;
};

} // namespace zarrow
