#pragma once

#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/Animations/ClipPlayback.h"

#include <memory>

namespace zarrow {

// The area bomb's fuse: once "bomb.created" has come for its piece, the bomb's clip plays once; at its end the
// controller is asked to set the bomb off and the idle swing takes over until the explosion.
class StandardBombFuseAndQueueExplosionAnimation : public Animation {
public:
    static constexpr int32_t IDLE_START_FRAME = 17;

    StandardBombFuseAndQueueExplosionAnimation(Piece* piece, int32_t batchType);
    const char* className() const override { return "StandardBombFuseAndQueueExplosionAnimation"; }

protected:
    bool updateImpl() override;

private:
    void onFuseEnd();

    std::shared_ptr<bool> m_created = std::make_shared<bool>(false);
    ClipPlayback m_playback;
    bool m_started = false;
    bool m_active = false;
};

} // namespace zarrow
