/*
 * Has the model bubble the tile at the stored cell, passes the resulting records to the controller
 * for processing, and then records the instruction with its coordinates and those same records.
 */
#include "gameplay/core/Controller/Instructions/BubbleTileInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

void BubbleTileInstruction::execute() {
    ModelCommandList commands = ModelManager::current().bubbleTile(m_xGrid, m_yGrid);
    ControllerManager& controller = ControllerManager::current();
    controller.processCommands(commands);
    controller.recordInstruction(type(), {{"xGrid", std::to_string(m_xGrid)}, {"yGrid", std::to_string(m_yGrid)}},
                                 commands);
}

} // namespace zarrow
