#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// The line bomb's wind-up: once "bomb.created" has come, the bomb's clip is stepped one frame per display frame up
// past the bounce start and swung between the bounce frames; at the third reversal the controller is asked to set
// the bomb off.
class LineBombWindupAnimation : public Animation {
public:
    static constexpr int32_t BOUNCE_COUNT = 2;

    LineBombWindupAnimation(Piece* piece, int32_t batchType, int32_t bounceStart, int32_t bounceEnd);
    const char* className() const override { return "LineBombWindupAnimation"; }

protected:
    bool updateImpl() override;

private:
    std::weak_ptr<platform::MovieClip> m_clip;
    int32_t m_bounceStart;
    int32_t m_bounceEnd;
    int32_t m_bounces = 0;
    int32_t m_direction = 1;
    bool m_played = false;
    std::shared_ptr<bool> m_created = std::make_shared<bool>(false);
};

} // namespace zarrow
