#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <string>

namespace zarrow {

// Moves or seconds added to the level's limit, to be shown.
class ExtendLoseConditionCommand : public ModelCommand {
public:
    static inline const std::string NAME = "extendLoseCondition";

    ExtendLoseConditionCommand(std::string type, int32_t amount)
        : ModelCommand(NAME), m_type(std::move(type)), m_amount(amount) {}

    const std::string& type() const { return m_type; }
    int32_t amount() const { return m_amount; }

private:
    std::string m_type;
    int32_t m_amount;
};

} // namespace zarrow
