/*
 * Checks the broom's direction when the instruction is built. On execution it has the model sweep
 * from the cell, hands the resulting records to the controller and then records the instruction
 * with them.
 */
#include "gameplay/core/Controller/Instructions/BroomInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

BroomInstruction::BroomInstruction(int32_t xGrid, int32_t yGrid, const std::string& placerType)
    : m_xGrid(xGrid), m_yGrid(yGrid) {
    // The placer names are the broom tile states' names.
    if (placerType != "broomBackward" && placerType != "broomDown" && placerType != "broomForward" &&
        placerType != "broomUp")
        throw UnknownBroomDirection("Unknown broom direction: " + placerType);
    // Only the four accepted names get this far, so execute passes the direction on without
    // testing it again.
    m_direction = placerType;
}

void BroomInstruction::execute() {
    ModelCommandList commands = ModelManager::current().executeBroom(m_xGrid, m_yGrid, m_direction);
    ControllerManager& controller = ControllerManager::current();
    controller.processCommands(commands);
    controller.recordInstruction(
        type(), {{"xGrid", std::to_string(m_xGrid)}, {"yGrid", std::to_string(m_yGrid)}, {"direction", m_direction}},
        commands);
}

} // namespace zarrow
