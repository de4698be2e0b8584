#pragma once

#include "gameplay/core/Model/IPets.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <vector>

namespace zarrow {

class BoardPiece;
class ControllerManager;
class IExtraModeWidget;

// The pets mode of a level: spawns pets among the refill's new pieces and rescues each pet that reaches the bottom
// of its column. Inert until init (every level has one).
class Pets : public IPets {
public:
    explicit Pets(ControllerManager& controller) : m_controller(controller) {}

    // The running controller's pets mode.
    static Pets& current();

    void init(int32_t goal, int32_t interval) override;
    bool shouldSpawn() override;
    void petSpawned(BoardPiece& piece) override;
    // Rescues every pet at the bottom of its column; true when one was.
    bool checkPieces();
    bool rescuedAll() const override { return m_rescued == m_goal; }
    void freeObject_() override;
    void displayEndGame_() override;

    bool initialized() const { return m_initialized; }
    int32_t goal() const { return m_goal; }
    int32_t spawned() const { return m_spawned; }
    int32_t rescued() const { return m_rescued; }
    int32_t countdown() const { return m_countdown; }
    // The pets on the board, by piece id, in registration order.
    const std::vector<int32_t>& pets() const { return m_pets; }

    void setWidget(IExtraModeWidget* widget);
    // The widget's position; once the widget is released, the position it had last.
    double widgetX();
    double widgetY();

private:
    void drawCountdown();
    bool atBottom(const BoardPiece& pet) const;
    void remember();

    ControllerManager& m_controller;
    IExtraModeWidget* m_widget = nullptr;
    bool m_initialized = false;
    int32_t m_goal = 0;
    int32_t m_interval = 0;
    int32_t m_spawned = 0;
    int32_t m_rescued = 0;
    std::vector<int32_t> m_pets;
    int32_t m_countdown = 0;
    int32_t m_remainder = 0;
    double m_lastX = 0;
    double m_lastY = 0;
    // Delayed widget calls are dropped once the level's controller is gone.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
