#pragma once

#include "display/RotationManager.h"
#include "gameplay/core/View/Board/Decorations/Decoration.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow {

class FrameSprite;

// The clip after a booster extended the lose condition (extra moves; extra time when there is a clip for it),
// played once from frame 1 over the HUD, placed after the orientation.
class LoseConditionExtendedDecoration : public Decoration {
public:
    LoseConditionExtendedDecoration(const std::string& condition, int32_t amount);
    ~LoseConditionExtendedDecoration() override;
    bool update() override;
    const std::shared_ptr<FrameSprite>& clip() const { return m_clip; }

private:
    void stopFollowing();

    std::shared_ptr<FrameSprite> m_clip;
    RotationManager::Listener m_orientation;
};

} // namespace zarrow
