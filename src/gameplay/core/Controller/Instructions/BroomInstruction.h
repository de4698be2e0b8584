#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zarrow {

class UnknownBroomDirection : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The magic flow has reached a broom: it sweeps in its direction.
class BroomInstruction : public Instruction {
public:
    static inline const std::string TYPE = "broom";

    // Throws UnknownBroomDirection ("Unknown broom direction: ...") for a placer name that is not a broom.
    BroomInstruction(int32_t xGrid, int32_t yGrid, const std::string& placerType);

    void execute() override;
    const std::string& type() const override { return TYPE; }
    const std::string& direction() const { return m_direction; }

private:
    int32_t m_xGrid;
    int32_t m_yGrid;
    std::string m_direction;
};

} // namespace zarrow
