#pragma once

#include "gameplay/core/Controller/View/ILevelFlow.h"
#include "gameplay/core/View/Board/Flow/FlowGrid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zarrow {

// The game's magic flow without its drawing, for playing levels without a view: the same grid, ticked every
// 0.08 s rounded up to whole frames, stepping only when the controller kept it alive. A tile is handed to the
// controller as a flood on the first tick that finds it full and found it full on the tick before, newest opened
// tile first, as the drawing reports it.
class RunnerFlow : public ILevelFlow {
public:
    static constexpr double TICK = 0.08;
    // Where floods go; by default to the level's controller.
    using FloodReport = std::function<void(int32_t row, int32_t column)>;

    explicit RunnerFlow(FloodReport report = {});

    void init(int32_t row, int32_t column, int32_t rows, int32_t columns) override;
    void breakTile(int32_t row, int32_t column) override;
    void keepAlive() override { m_alive = true; }
    bool isMoving() override { return m_grid && m_grid->dirty(); }
    void initMagic(int32_t row, int32_t column) override;

    // Advances the flow by the frame's time; floods go to the level's controller.
    void advance(double dt);

    bool initialized() const { return m_grid != nullptr; }
    // The tile has been reported flooded.
    bool flooded(int32_t row, int32_t column) const;
    const FlowGrid* grid() const { return m_grid.get(); }

private:
    struct Watched {
        int32_t row, column;
        bool wasFull;
    };
    bool onBoard(int32_t row, int32_t column) const {
        return row >= 0 && column >= 0 && row < m_rows && column < m_columns;
    }
    size_t slot(int32_t row, int32_t column) const { return static_cast<size_t>(row) * m_columns + column; }
    void watch(int32_t row, int32_t column);
    void tick();

    FloodReport m_report;
    std::unique_ptr<FlowGrid> m_grid;
    int32_t m_rows = 0;
    int32_t m_columns = 0;
    // Per tile: 1 once watched (a tile opened twice is watched once), 2 once reported.
    std::vector<uint8_t> m_tiles;
    std::vector<Watched> m_watched;
    double m_sinceTick = 0;
    bool m_alive = false;
};

} // namespace zarrow
