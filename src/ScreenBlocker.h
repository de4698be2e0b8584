#pragma once

#include "platform/display/Quad.h"

#include <cstdint>

namespace zarrow {

// A touchable filled square as large as the larger stage side, so it covers the stage in either orientation and
// swallows every touch that nothing above it takes.
class ScreenBlocker : public platform::Quad {
public:
    explicit ScreenBlocker(uint32_t color = 0, double alpha = 1);
    // The side used when no display engine runs.
    static constexpr double FALLBACK_SIDE = 1136;
};

} // namespace zarrow
