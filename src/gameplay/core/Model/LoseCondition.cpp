/*
 * Ends play for a lose condition: blocks all input first, then asks the controller to finish;
 * without a controller it does nothing.
 */
#include "gameplay/core/Model/LoseCondition.h"

#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"

namespace zarrow {

void LoseCondition::closeGame() {
    if (ILevelController* controller = GameResolver::controller()) {
        controller->setInputMask(std::vector<GridPoint>{});
        controller->finishGame();
    }
}

} // namespace zarrow
