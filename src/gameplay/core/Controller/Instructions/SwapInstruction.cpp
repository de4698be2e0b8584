#include "gameplay/core/Controller/Instructions/SwapInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/GameView.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

void SwapInstruction::execute() {
    ModelManager& model = ModelManager::current();
    // One of the pieces may have gone since the swap was asked for; the model would refuse the swap.
    if (!model.board().canSwap(m_xGridA, m_yGridA, m_xGridB, m_yGridB)) return;
    ModelCommandList commands = model.executeRegularSwap(m_xGridA, m_yGridA, m_xGridB, m_yGridB);
    ControllerManager& controller = ControllerManager::current();
    controller.processCommands(commands);
    controller.recordInstruction(type(), {{"xGridA", std::to_string(m_xGridA)}, {"yGridA", std::to_string(m_yGridA)},
                                          {"xGridB", std::to_string(m_xGridB)}, {"yGridB", std::to_string(m_yGridB)}},
                                 commands);
}

} // namespace zarrow
