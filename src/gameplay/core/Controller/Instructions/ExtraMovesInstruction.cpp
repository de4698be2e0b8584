/*
 * Supplies the moves variant of the extension step, which the base class's execute calls.
 */
#include "gameplay/core/Controller/Instructions/ExtraMovesInstruction.h"

#include "gameplay/core/Controller/BoostersController.h"

namespace zarrow {

ModelCommandList ExtraMovesInstruction::extend(BoostersController& boosters) {
    return boosters.extraMoves(amount(), showPowerups());
}

} // namespace zarrow
