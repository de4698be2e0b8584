/*
 * Holds the position of one tile that the flow has reached, and floods it in the model when
 * executed, which may finish the level.
 */
#pragma once

#include "gameplay/core/Controller/Instructions/Instruction.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The magic flow has filled a tile.
class FloodTileInstruction : public Instruction {
public:
    static inline const std::string TYPE = "floodTile";

    // The row comes first here, unlike the x, y order of the hammer's instruction.
    FloodTileInstruction(int32_t row, int32_t column) : m_row(row), m_column(column) {}

    void execute() override;
    const std::string& type() const override { return TYPE; }
    int32_t row() const { return m_row; }
    int32_t column() const { return m_column; }

private:
    int32_t m_row;
    int32_t m_column;
};

} // namespace zarrow
