#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>

namespace zarrow {

// The hammer struck a cell; the records of the struck tile follow.
class ExecuteHammerCommand : public ModelCommand {
public:
    static inline const std::string NAME = "Hammer";

    ExecuteHammerCommand(int32_t xGrid, int32_t yGrid) : ModelCommand(NAME), m_xGrid(xGrid), m_yGrid(yGrid) {}
    int32_t xGrid() const { return m_xGrid; }
    int32_t yGrid() const { return m_yGrid; }

private:
    int32_t m_xGrid;
    int32_t m_yGrid;
};

} // namespace zarrow
