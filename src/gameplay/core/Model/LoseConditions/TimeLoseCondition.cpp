/*
 * Runs the clock down by the elapsed time, never below zero, and asks for the end at zero. A pause
 * stops the countdown but not the display, which drops fractions: 0.9 seconds shows as 0.
 */
#include "gameplay/core/Model/LoseConditions/TimeLoseCondition.h"

#include "gameplay/core/Model/Commands/ExtendLoseConditionCommand.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelView.h"

namespace zarrow {

void TimeLoseCondition::update(double elapsedSeconds, ModelCommandList&) {
    if (ILevelView* view = GameResolver::view()) view->setTimer(getLeft());
    if (paused()) return;
    if (m_timeLeft <= 0) closeGame();
    m_timeLeft -= elapsedSeconds;
    if (m_timeLeft < 0) m_timeLeft = 0;
}

std::shared_ptr<ModelCommand> TimeLoseCondition::extendCondition(int32_t amount, bool emitRecord) {
    // Adding 5 to a warning of 15, 10 left and a limit of 60 gives 20, 15 and 65.
    m_timeWarning += amount;
    m_timeLeft += amount;
    m_timeLimit += amount;
    if (!emitRecord) return nullptr;
    return std::make_shared<ExtendLoseConditionCommand>(name(), amount);
}

} // namespace zarrow
