#pragma once

#include "gameplay/core/Model/AncientPipes/IPipesView.h"
#include "gameplay/core/View/Pipes/PipeView.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class TextField;
}

namespace zarrow {

// The ancient pipes of a level: each pipe on its cell, turned, filled and scored as the pipe puzzle says, and the
// walk's running total flown into the HUD's score at its end.
class PipesView : public IPipesView {
public:
    ~PipesView() override;

    void informPipeLocation(int32_t id, const PipeType& type, int32_t rotation, int32_t column, int32_t row);
    void rotatePipe(int32_t id, double degrees) override;
    void fillPipe(int32_t id, double value) override;
    void scorePipe(int32_t id, int32_t points) override;
    void disablePipes() override;
    void enablePipes();
    void animateFinalScore() override;

    PipeView* pipe(int32_t id) const;
    int32_t total() const { return m_total; }
    const std::shared_ptr<platform::TextField>& totalText() const { return m_totalText; }
    size_t pipes() const { return m_pipes.size(); }

private:
    std::vector<std::unique_ptr<PipeView>> m_pipes;
    int32_t m_total = 0;
    std::shared_ptr<platform::TextField> m_totalText;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zarrow
