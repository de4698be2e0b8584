/*
 * Fetches the player's stats, keeps the last ones, and passes the gate list to the view and the
 * current level to the application and the levels layer. updateStats stores a callback and sends
 * the request; setStats, reached from the reply or called directly, shows the result and then runs
 * that callback once.
 */
#include "ui/Map/Gates/GatesController.h"

#include "Zarrow.h"
#include "ui/Map/Gates/GatesView.h"
#include "ui/Map/LevelsLayer.h"

namespace zarrow {

GatesController* GatesController::getInstance() {
    LevelsLayer* layer = LevelsLayer::current();
    return layer ? layer->gatesController() : nullptr;
}

GatesController::GatesController(LevelsLayer* layer) : m_layer(layer) {}

GatesController::~GatesController() = default;

void GatesController::updateStats(std::function<void()> callback, LogicOptions options) {
    // One callback is held at a time: a newer request replaces it, even with null.
    m_pending = std::move(callback);
    LogicFacade* logic = Zarrow::i().playerIO();
    if (!logic) return;
    logic->getStats(
        Zarrow::i().book(),
        [this, alive = m_lifetime.token()](const StatsVO& stats) {
            if (alive) setStats(&stats);
        },
        options);
}

void GatesController::setStats(const StatsVO* stats) {
    if (!stats) return;
    // Kept even when the gate list is empty, in which case enabledGate answers -1.
    m_stats = *stats;
    // A list that did not come leaves the map as it is.
    if (stats->gatesData().empty()) return;
    if (m_layer && m_layer->gatesView()) m_layer->gatesView()->displayGates(stats->gatesData());
    Zarrow::i().setCurrentLevel(stats->currentLevel());
    if (m_layer) m_layer->setCurrentLevelUnlockedGate(stats->currentLevel());
    // Taken out and cleared before it runs, so a callback that calls updateStats can store a new
    // one without losing it.
    if (auto pending = std::move(m_pending)) {
        m_pending = nullptr;
        pending();
    }
}

int32_t GatesController::enabledGate() const {
    if (!m_stats) return -1;
    for (const auto& gate : m_stats->gatesData()) {
        if (gate.touchable()) return gate.id() - 1;
    }
    return -1;
}

void GatesController::onGateClicked(int32_t id) {
    if (auto& open = LevelsLayer::hooks().openUnlockGates) open(id);
}

} // namespace zarrow
