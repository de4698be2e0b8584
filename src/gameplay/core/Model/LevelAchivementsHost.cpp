/*
 * Keeps the achievement host in one service slot shared by both functions, so install decides
 * which host later calls of i() return.
 */
#include "gameplay/core/Model/LevelAchivementsHost.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

namespace {
using Slot = platform::ServiceSlot<LevelAchivementsHost>;
} // namespace

LevelAchivementsHost& LevelAchivementsHost::i() { return Slot::get(); }

std::unique_ptr<LevelAchivementsHost> LevelAchivementsHost::install(std::unique_ptr<LevelAchivementsHost> host) {
    return Slot::install(std::move(host));
}

} // namespace zarrow
