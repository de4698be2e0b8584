/*
 * Supplies the time variant of the extension step, which the base class's execute calls.
 */
#include "gameplay/core/Controller/Instructions/ExtraTimeInstruction.h"

#include "gameplay/core/Controller/BoostersController.h"

namespace zarrow {

ModelCommandList ExtraTimeInstruction::extend(BoostersController& boosters) {
    return boosters.extraTime(amount(), showPowerups());
}

} // namespace zarrow
