#pragma once

#include "gameplay/core/View/Board/Decorations/Decoration.h"

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// The hammer's strike on a cell: its clip played once, driven by the frame clock.
class HammerDecoration : public Decoration {
public:
    HammerDecoration(int32_t column, int32_t row);
    ~HammerDecoration() override;
    bool update() override;
    const std::shared_ptr<platform::MovieClip>& clip() const { return m_clip; }

private:
    std::shared_ptr<platform::MovieClip> m_clip;
    bool m_started = false;
};

} // namespace zarrow
