#pragma once

#include "gameplay/core/Controller/View/ILevelFlow.h"
#include "platform/display/Container.h"

#include <cstdint>
#include <memory>

namespace zarrow {

class FlowAssets;
class FlowGrid;
class FlowView;

// The running level's magic flow, on the board's flow layer. Uninitialised (every call ignored) unless the level
// has a magic tile; once started, a tick every 0.08 s on the animation scheduler updates the drawing and, when the
// controller has kept the flow alive since the previous tick, lets the grid take one step.
class Flow : public platform::Container, public ILevelFlow {
public:
    static constexpr double TICK = 0.08;

    Flow();
    ~Flow() override;

    // The registered level's flow, or null.
    static Flow* current();

    // ILevelFlow.
    void init(int32_t magicRow, int32_t magicColumn, int32_t rows, int32_t columns) override;
    void breakTile(int32_t row, int32_t column) override;
    void keepAlive() override { m_alive = true; }
    bool isMoving() override;
    void initMagic(int32_t row, int32_t column) override;
    void setVisible(int32_t column, int32_t row, bool visible) override;

    // One tick; the scheduler calls it.
    void update();
    void dispose() override;

    bool initialized() const { return m_initialized; }
    FlowGrid* grid() const { return m_grid.get(); }
    FlowAssets* assets() const { return m_assets.get(); }
    FlowView* view() const { return m_view.get(); }

private:
    bool m_initialized = false;
    bool m_alive = false;
    bool m_flowDisposed = false;
    std::unique_ptr<FlowGrid> m_grid;
    std::unique_ptr<FlowAssets> m_assets;
    std::shared_ptr<FlowView> m_view;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace zarrow
