#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

// A booster was used; cooldown is the seconds before it can be used again.
class BoosterUsedCommand : public ModelCommand {
public:
    static inline const std::string NAME = "BoosterUsedCommand";

    BoosterUsedCommand(const BoosterType& type, double cooldown) : ModelCommand(NAME), m_type(&type), m_cooldown(cooldown) {}

    const BoosterType& type() const { return *m_type; }
    double cooldown() const { return m_cooldown; }

private:
    const BoosterType* m_type;
    double m_cooldown;
};

} // namespace zarrow
