#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <string>

namespace zarrow {

// The controller's idle step: rescues pets, matches, lets pieces fall and refill, and looks for a hint once the
// board is idle.
class ForceProcessModelInstruction : public Instruction {
public:
    static inline const std::string TYPE = "forceBoardProcess";

    void execute() override;
    const std::string& type() const override { return TYPE; }
};

} // namespace zarrow
