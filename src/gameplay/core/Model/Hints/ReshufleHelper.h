#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

// Rearranges the normal pieces of the processing window until a move exists again (at most 50 attempts).
class ReshufleHelper {
public:
    // Set when a reshuffle gave up; cleared by the next tile match and by loading a level. While set, a reshuffle
    // does nothing.
    static inline bool WAITING_FOR_MATCH = false;
    static constexpr int32_t MAX_ATTEMPTS = 50;

    // Appends nothing (a bomb in the window), a HintCommand (a colour bomb), or a ReshufleCommand.
    static void reshufle(ModelCommandList& commands);
};

} // namespace zarrow
