#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>

namespace zarrow {

// A bubble flies from a wand star's cell to a rock cell.
class SpawnBubbleCommand : public ModelCommand {
public:
    static inline const std::string NAME = "SpawnBubbleCommand";

    SpawnBubbleCommand(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY)
        : ModelCommand(NAME), m_fromX(fromX), m_fromY(fromY), m_toX(toX), m_toY(toY) {}

    int32_t fromX() const { return m_fromX; }
    int32_t fromY() const { return m_fromY; }
    int32_t toX() const { return m_toX; }
    int32_t toY() const { return m_toY; }

private:
    int32_t m_fromX;
    int32_t m_fromY;
    int32_t m_toX;
    int32_t m_toY;
};

} // namespace zarrow
