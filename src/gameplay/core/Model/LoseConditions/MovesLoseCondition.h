#pragma once

#include "gameplay/core/Model/LoseCondition.h"

namespace zarrow {

class MovesLoseCondition : public LoseCondition {
public:
    // At this many moves left or fewer (but some) the extra-moves booster is highlighted.
    static constexpr int32_t POWERUP_HIGHLIGHT_MOVES_LEFT = 3;

    MovesLoseCondition(int32_t warning, int32_t limit)
        : m_movesWarning(warning), m_movesLimit(limit), m_movesLeft(limit) {}

    const std::string& name() const override { return MOVES; }
    void informMove() override {
        ++m_moves;
        --m_movesLeft;
    }
    void update(double elapsedSeconds, ModelCommandList& commands) override;
    int32_t getLimit() const override { return m_movesLimit; }
    int32_t getWarning() const override { return m_movesWarning; }
    int32_t getLeft() const override { return m_movesLeft; }
    int32_t getCount() const override { return m_moves; }
    int32_t bonusPoints() const override { return 500; }
    // Only the moves left grow; the limit and the warning stay.
    std::shared_ptr<ModelCommand> extendCondition(int32_t amount, bool emitRecord) override;

private:
    int32_t m_moves = 0;
    int32_t m_movesWarning;
    int32_t m_movesLimit;
    int32_t m_movesLeft;
};

} // namespace zarrow
