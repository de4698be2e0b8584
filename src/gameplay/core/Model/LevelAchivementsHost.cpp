#include "gameplay/core/Model/LevelAchivementsHost.h"

namespace zarrow {

namespace {
std::unique_ptr<LevelAchivementsHost>& slot() {
    static std::unique_ptr<LevelAchivementsHost> host = std::make_unique<LevelAchivementsHost>();
    return host;
}
} // namespace

LevelAchivementsHost& LevelAchivementsHost::i() { return *slot(); }

std::unique_ptr<LevelAchivementsHost> LevelAchivementsHost::install(std::unique_ptr<LevelAchivementsHost> host) {
    std::unique_ptr<LevelAchivementsHost> previous = std::move(slot());
    slot() = host ? std::move(host) : std::make_unique<LevelAchivementsHost>();
    return previous;
}

} // namespace zarrow
