#pragma once

#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "platform/core/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zarrow {

class LevelsLayer;

// Takes the player's stats, shows their gate list on the map, marks the current level and opens the unlock screen
// for a tapped gate.
class GatesController {
public:
    // The controller of the map on screen, or null.
    static GatesController* getInstance();

    explicit GatesController(LevelsLayer* layer);
    ~GatesController();

    // Asks for the current book's stats; the callback runs once stats with a gate list have been shown.
    void updateStats(std::function<void()> callback = nullptr, LogicOptions options = {});
    // Null, or stats without a gate list, change nothing and keep a pending callback waiting.
    void setStats(const StatsVO* stats);
    void setStats(const StatsVO& stats) { setStats(&stats); }
    // The position (id - 1) of the first touchable gate of the last stats, -1 for none.
    int32_t enabledGate() const;
    void onGateClicked(int32_t id);
    const std::optional<StatsVO>& stats() const { return m_stats; }

private:
    LevelsLayer* m_layer;
    std::optional<StatsVO> m_stats;
    std::function<void()> m_pending;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
