/*
 * Names the moves extension and overrides the one step that differs, while the base class holds
 * the amount and the flag and runs the rest.
 */
#pragma once

#include "gameplay/core/Controller/Instructions/LimitExtensionInstruction.h"

#include <string>

namespace zarrow {

// Extra moves for the lose condition.
class ExtraMovesInstruction : public LimitExtensionInstruction {
public:
    static inline const std::string TYPE = "extraMoves";

    ExtraMovesInstruction(int32_t amount, bool showPowerups) : LimitExtensionInstruction(amount, showPowerups) {}

    const std::string& type() const override { return TYPE; }

protected:
    ModelCommandList extend(BoostersController& boosters) override;
};

} // namespace zarrow
