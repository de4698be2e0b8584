#pragma once

#include "gameplay/core/Controller/View/ILevelFlow.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zarrow {

class ControllerManager;
class GameBoard;

// A headless magic flow for playing levels without a view: the magic spreads, one tick at a time, from flooded
// tiles into neighbouring open tiles; a tile that has filled is handed to the controller as a flood.
// Open tiles: those the board opened (empty tiles, brooms, broken rocks) and the goal tiles (prize, potions,
// chests, source pipes) the magic may reach.
class RunnerFlow : public ILevelFlow {
public:
    static constexpr double TICK = 0.08;

    explicit RunnerFlow(int32_t ticksPerTile = 2) : m_ticksPerTile(ticksPerTile) {}

    void init(int32_t row, int32_t column, int32_t rows, int32_t columns) override;
    void breakTile(int32_t row, int32_t column) override;
    void keepAlive() override { m_alive = true; }
    bool isMoving() override { return m_moving; }
    void initMagic(int32_t row, int32_t column) override;

    // Advances the flow by the frame's time; floods go to the controller.
    void advance(double dt, GameBoard& board, ControllerManager& controller);

    bool initialized() const { return m_rows > 0; }
    bool flooded(int32_t row, int32_t column) const { return inside(row, column) && m_flooded[cellIndex(row, column)]; }

private:
    bool inside(int32_t row, int32_t column) const {
        return row >= 0 && column >= 0 && row < m_rows && column < m_columns;
    }
    size_t cellIndex(int32_t row, int32_t column) const { return static_cast<size_t>(row) * m_columns + column; }
    bool enterable(GameBoard& board, int32_t row, int32_t column) const;
    void step(GameBoard& board, ControllerManager& controller);

    int32_t m_ticksPerTile;
    int32_t m_rows = 0;
    int32_t m_columns = 0;
    std::vector<uint8_t> m_open;
    std::vector<uint8_t> m_flooded;
    std::vector<int32_t> m_progress;
    double m_time = 0;
    bool m_alive = false;
    bool m_moving = false;
};

} // namespace zarrow
