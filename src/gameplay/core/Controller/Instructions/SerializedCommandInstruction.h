#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"
#include "platform/object/XmlElement.h"

#include <string>

namespace zarrow {

// Replays a recorded instruction: its tiles go back into the window and its records through the chain again.
class SerializedCommandInstruction : public Instruction {
public:
    static inline const std::string TYPE = "serialized";

    // Keeps a copy of the "serialized-command" element.
    explicit SerializedCommandInstruction(const platform::XmlElement& command);

    void execute() override;
    const std::string& type() const override { return TYPE; }

private:
    platform::XmlDocument m_command;
};

} // namespace zarrow
