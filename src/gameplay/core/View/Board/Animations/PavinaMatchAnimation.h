#pragma once

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/Animations/ClipPlayback.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

class JewelColor;

// The colour bomb's effect clip over the bomb, on the obstacles layer; "MatchBooster5" at its start and
// "MatchBooster5Shot" 1.8 s later. Holds its batch and its piece until the clip has played.
class PavinaMatchAnimation : public Animation {
public:
    static constexpr double FPS = 36;
    static constexpr double SHOT_DELAY = 1.8;

    PavinaMatchAnimation(Piece* piece, const JewelColor* color, int32_t batchType);
    const char* className() const override { return "PavinaMatchAnimation"; }

protected:
    bool updateImpl() override;

private:
    std::shared_ptr<platform::MovieClip> m_clip;
    ClipPlayback m_playback;
    bool m_started = false;
    bool m_active = false;
};

} // namespace zarrow
