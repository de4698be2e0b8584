/*
 * Holds the cell of one hammer strike until the instruction is executed; the coordinates are set
 * on construction and have no setters, so the target stays the one chosen.
 */
#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The hammer strikes a cell.
class HammerInstruction : public Instruction {
public:
    static inline const std::string TYPE = "hammer";

    HammerInstruction(int32_t xGrid, int32_t yGrid) : m_xGrid(xGrid), m_yGrid(yGrid) {}

    void execute() override;
    const std::string& type() const override { return TYPE; }
    int32_t xGrid() const { return m_xGrid; }
    int32_t yGrid() const { return m_yGrid; }

private:
    int32_t m_xGrid;
    int32_t m_yGrid;
};

} // namespace zarrow
