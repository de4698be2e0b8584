#pragma once

#include "gameplay/core/Model/AchivementsManager.h"
#include "gameplay/core/Model/ModelManager.h"

#include <string>

namespace zarrow {

// One more of a per-level achievement counter; setting it re-checks the player's achievements.
inline void addToCounter(const std::string& key) {
    if (AchivementsManager* counters = ModelManager::current().achivementsManager())
        counters->setData(key, counters->getData(key) + 1);
}

// The special piece made last, read by the final-move achievements.
inline void setSpecialGem(int32_t gem) {
    if (AchivementsManager* counters = ModelManager::current().achivementsManager()) counters->setExecutedSpecialGem(gem);
}

} // namespace zarrow
