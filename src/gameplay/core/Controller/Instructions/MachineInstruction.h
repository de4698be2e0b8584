#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <string>

namespace zarrow {

class JewelColor;

// The colour machine takes every piece of one colour.
class MachineInstruction : public Instruction {
public:
    static inline const std::string TYPE = "machine";

    explicit MachineInstruction(const JewelColor& color) : m_color(&color) {}

    void execute() override;
    const std::string& type() const override { return TYPE; }
    const JewelColor& color() const { return *m_color; }

private:
    const JewelColor* m_color;
};

} // namespace zarrow
