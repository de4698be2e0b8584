#pragma once

#include "gameplay/core/Model/LoseCondition.h"

namespace zarrow {

class TimeLoseCondition : public LoseCondition {
public:
    TimeLoseCondition(int32_t warning, int32_t limit) : m_timeWarning(warning), m_timeLimit(limit), m_timeLeft(limit) {}

    const std::string& name() const override { return TIME; }
    void informMove() override {}
    // The end is asked for by the first update that starts with no time left, one frame after the clock ran out.
    void update(double elapsedSeconds, ModelCommandList& commands) override;
    int32_t getLimit() const override { return m_timeLimit; }
    int32_t getWarning() const override { return m_timeWarning; }
    int32_t getLeft() const override { return static_cast<int32_t>(m_timeLeft); }
    int32_t getCount() const override { return 0; }
    int32_t bonusPoints() const override { return 100; }
    // The warning, the time left and the limit all grow.
    std::shared_ptr<ModelCommand> extendCondition(int32_t amount, bool emitRecord) override;
    double timeLeft() const { return m_timeLeft; }

private:
    int32_t m_timeWarning;
    int32_t m_timeLimit;
    double m_timeLeft;
};

} // namespace zarrow
