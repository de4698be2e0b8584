#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"
#include "gameplay/core/Controller/SerializedCommandsManager.h"

#include <string>

namespace zarrow {

// Replays a recorded instruction's records.
class SerializedCommandInstruction : public Instruction {
public:
    static inline const std::string TYPE = "serialized";

    explicit SerializedCommandInstruction(SerializedCommand command) : m_command(std::move(command)) {}

    void execute() override;
    const std::string& type() const override { return TYPE; }

private:
    SerializedCommand m_command;
};

} // namespace zarrow
