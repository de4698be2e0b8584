#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

// The idle hint: one swap of neighbouring pieces that completes a line of three; with no move left, the reshuffle.
class HintManager {
public:
    // A HintCommand when show is set and a move exists; the reshuffle's records when no move exists (unless the
    // window holds more pipe cells than pieces); otherwise nothing.
    static ModelCommandList findHint(bool show);
};

} // namespace zarrow
