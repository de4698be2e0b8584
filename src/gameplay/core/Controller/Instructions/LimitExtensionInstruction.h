#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>

namespace zarrow {

class BoostersController;

// Extends the lose condition: as a booster (showPowerups), or as the keep-playing offer after a lost level, which
// also resumes the game.
class LimitExtensionInstruction : public Instruction {
public:
    void execute() override;
    int32_t amount() const { return m_amount; }
    bool showPowerups() const { return m_showPowerups; }

protected:
    LimitExtensionInstruction(int32_t amount, bool showPowerups) : m_amount(amount), m_showPowerups(showPowerups) {}
    // The booster controller's extension of the limit, with its records.
    virtual ModelCommandList extend(BoostersController& boosters) = 0;

private:
    int32_t m_amount;
    bool m_showPowerups;
};

} // namespace zarrow
