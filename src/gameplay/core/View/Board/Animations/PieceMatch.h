#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

class PieceVO;

// A matched piece's effect: a pooled clip on the effects layer, driven by this animation, while the piece fades
// with the clip's frames; plays the match sound of the level's chain. The clip goes back to the pool at its end.
class PieceMatch : public Animation {
public:
    static constexpr double FPS = 24;

    PieceMatch(Piece* piece, bool blown, int32_t batchType, const PieceVO* vo = nullptr, double completion = 1);
    ~PieceMatch() override;
    const char* className() const override { return "PieceMatch"; }
    // Elapsed time over the clip's total time, 0 to 1.
    double progress() const;
    // "Match01" to "Match10" by the chain counter, clamped to 1..10.
    static std::string matchSound(int32_t chainCounter);

protected:
    bool updateImpl() override;

private:
    std::shared_ptr<platform::MovieClip> m_clip;
    double m_completion;
    double m_elapsed = 0;
    bool m_started = false;
};

} // namespace zarrow
