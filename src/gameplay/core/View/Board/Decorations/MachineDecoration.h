#pragma once

#include "gameplay/core/View/Board/Decorations/Decoration.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

class MachineRayDecoration;

// The colour machine at the centre of the screen: it fades in, sends a ray to each piece it removes at 0.3 s,
// turns its lower part twice and fades out by 2 s; each piece and its tile wait for their ray. Timed in real time
// on the animation scheduler.
class MachineDecoration : public Decoration {
public:
    // The i-th tile id is the tile of the i-th piece id.
    MachineDecoration(std::vector<int32_t> pieceIds, std::vector<int32_t> tileIds);
    ~MachineDecoration() override;
    bool update() override;

    const std::shared_ptr<platform::DisplayObject>& machineAnimation() const { return m_machineAnimation; }
    const std::vector<std::unique_ptr<MachineRayDecoration>>& rays() const { return m_rays; }
    bool started() const { return m_started; }
    bool done() const { return m_done; }

private:
    void place();
    void startRays();
    void finish();

    std::vector<int32_t> m_pieceIds;
    std::shared_ptr<platform::DisplayObject> m_machineAnimation;
    std::shared_ptr<platform::DisplayObject> m_lowerMachine;
    std::shared_ptr<platform::DisplayObject> m_upperMachine;
    bool m_started = false;
    bool m_done = false;
    std::vector<std::unique_ptr<MachineRayDecoration>> m_rays;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zarrow
