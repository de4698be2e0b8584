#pragma once

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/Animations/ClipPlayback.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// The transform effect over a piece that becomes a bomb; at its end "bomb.created" announces the bomb.
class CreateBoosterAnimation : public Animation {
public:
    static constexpr double FPS = 16;
    static constexpr double PIVOT = 77;

    CreateBoosterAnimation(Piece* piece, int32_t batchType, int32_t column, int32_t row, std::string bombType);
    const char* className() const override { return "CreateBoosterAnimation"; }

protected:
    bool updateImpl() override;

private:
    std::shared_ptr<platform::MovieClip> m_clip;
    std::string m_bombType;
    ClipPlayback m_playback;
    bool m_started = false;
    bool m_active = false;
};

} // namespace zarrow
