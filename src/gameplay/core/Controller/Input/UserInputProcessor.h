#pragma once

#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zarrow {

class ControllerManager;

// Turns touched cells into swaps: keeps the selection, the input mask and the idle hint timer, and hands taps to
// the power-up input while a targeted booster is armed.
class UserInputProcessor {
public:
    static constexpr double s_checkTime = 0.5;
    static constexpr int32_t s_skipsForHint = 4;
    // A selection this soon after the previous one does not fire an armed booster.
    static constexpr double POWERUP_TAP_GAP_MS = 500;

    explicit UserInputProcessor(ControllerManager& controller) : m_controller(controller) {}

    // A touched cell, or (-1, -1) to drop the selection.
    void handleUserInput(int32_t x, int32_t y);
    // None lets every cell answer, an empty list none.
    void setInputMask(std::optional<std::vector<GridPoint>> mask) { m_inputMask = std::move(mask); }
    void clearInputMask() { m_inputMask.reset(); }
    const std::optional<std::vector<GridPoint>>& inputMask() const { return m_inputMask; }
    bool onMask(int32_t x, int32_t y) const;

    // The idle step's hint: the model's hint or reshuffle records, or none before it is time.
    std::optional<ModelCommandList> updateHint();
    void resetHint() { m_userInactiveTime = 0; }

    PowerupInputProcessor& powerupInputProcessor() { return m_powerupInputProcessor; }
    const PowerupInputProcessor& powerupInputProcessor() const { return m_powerupInputProcessor; }
    GridPoint selection() const { return {m_firstPositionX, m_firstPositionY}; }
    double userInactiveTime() const { return m_userInactiveTime; }
    int32_t hintSkips() const { return m_hintSkips; }
    bool selectable(int32_t x, int32_t y) const;

private:
    void dropSelection();
    void select(int32_t x, int32_t y);
    bool isNeighbour(int32_t x, int32_t y) const;

    ControllerManager& m_controller;
    int32_t m_firstPositionX = -1;
    int32_t m_firstPositionY = -1;
    double m_userInactiveTime = 0;
    int32_t m_hintSkips = 0;
    std::optional<std::vector<GridPoint>> m_inputMask;
    double m_lastTime = -1;
    PowerupInputProcessor m_powerupInputProcessor;
};

} // namespace zarrow
