#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <memory>

namespace zarrow {

class CommingSoon;

// Opens the coming-soon screen when the player comes back to the map after winning the last playable level of
// the last book.
class LastLevelManager {
public:
    LastLevelManager();
    ~LastLevelManager();

    // The index within its book of the level just won.
    void handleWinLevel(int32_t levelIndex);
    // Called on every map entry.
    void handleStartMapScreen();
    bool isNeedRaiseCommingSoonPopup() const { return m_due; }
    CommingSoon* commingSoon() const { return m_commingSoon.get(); }

    static constexpr double OPEN_DELAY_SECONDS = 2.0;

private:
    void openCommingSoon();

    int32_t m_wonLevel = -1;
    bool m_due = false;
    std::shared_ptr<CommingSoon> m_commingSoon;
    // A delayed opening does nothing once the manager is gone.
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
