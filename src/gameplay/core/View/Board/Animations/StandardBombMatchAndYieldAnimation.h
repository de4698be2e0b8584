#pragma once

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/Animations/ClipPlayback.h"
#include "platform/core/Lifetime.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// The area bomb's explosion: fires the bomb's "piece.match" (which releases the hit pieces), and 0.25 s later plays
// the explosion clip on the effects layer; holds its batch and its piece until the clip has played.
class StandardBombMatchAndYieldAnimation : public Animation {
public:
    static constexpr double FPS = 60;
    static constexpr double DELAY = 0.25;

    StandardBombMatchAndYieldAnimation(Piece* piece, int32_t batchType, int32_t column, int32_t row);
    const char* className() const override { return "StandardBombMatchAndYieldAnimation"; }

protected:
    bool updateImpl() override;

private:
    std::shared_ptr<platform::MovieClip> m_clip;
    ClipPlayback m_playback;
    platform::Lifetime m_lifetime;
    bool m_started = false;
    bool m_active = false;
};

} // namespace zarrow
