/*
 * Picks the condition class by an exact, case-sensitive name, so "moves" throws just as an unknown
 * word does.
 */
#include "gameplay/core/Model/LoseConditions/LoseConditionFactory.h"

#include "gameplay/core/Model/LoseConditions/MovesLoseCondition.h"
#include "gameplay/core/Model/LoseConditions/TimeLoseCondition.h"

namespace zarrow {

std::shared_ptr<LoseCondition> LoseConditionFactory::getCondition(const std::string& name, int32_t warning,
                                                                  int32_t limit) {
    // Both constructors take the warning before the limit; the two share a type, so the compiler
    // would not notice a swap.
    if (name == LoseCondition::TIME) return std::make_shared<TimeLoseCondition>(warning, limit);
    if (name == LoseCondition::MOVES) return std::make_shared<MovesLoseCondition>(warning, limit);
    throw UnsupportedLoseConditionError(name);
}

} // namespace zarrow
