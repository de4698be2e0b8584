#pragma once

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/Animations/ClipPlayback.h"
#include "platform/core/Lifetime.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// The line bomb's explosion: the blow clip on the obstacles layer and, 0.25 s later, four cogs flying the cog travel
// in the four directions over the cog time; holds its batch and its piece until the blow clip has played.
class LineBombMatchAnimation : public Animation {
public:
    static constexpr double FPS = 24;
    static constexpr double COG_FPS = 12;
    static constexpr double COG_DELAY = 0.25;
    static constexpr double COG_PIVOT_X = 136;
    static constexpr double COG_PIVOT_Y = 45;

    LineBombMatchAnimation(Piece* piece, int32_t batchType, int32_t column, int32_t row, double cogTravel,
                           double cogTime);
    const char* className() const override { return "LineBombMatchAnimation"; }

protected:
    bool updateImpl() override;

private:
    void launchCogs();

    std::shared_ptr<platform::MovieClip> m_clip;
    double m_cogTravel;
    double m_cogTime;
    ClipPlayback m_playback;
    platform::Lifetime m_lifetime;
    bool m_started = false;
    bool m_active = false;
};

} // namespace zarrow
