#pragma once

#include "AccoladesSnapshot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

// Confirms a store purchase by comparing the stocks before it with the stocks after each re-read of the
// inventory: an unchanged re-read is tried again a second later, and every fifth asks the server to force the item.
// A purchase the stocks never show (a store that credits late, an item the snapshot does not count) would keep
// asking without end: after GIVE_UP_AFTER unchanged reads the check stops and says so.
class AccoladesHandler {
public:
    static constexpr int32_t FORCE_EVERY = 5;
    static constexpr int32_t GIVE_UP_AFTER = 10;
    static constexpr double RETRY_DELAY = 1;

    static AccoladesHandler& getInstance();
    static void resetForTests();
    // Throws "Calling constructor not allowed! Use getInstance instead." once the instance exists.
    AccoladesHandler();

    void initSnapshot(const std::string& itemKey);
    // True when the stocks changed (or nothing was bought); false when the retry has been arranged, or when the
    // check gave up: then onGiveUp runs (once) and no retry follows.
    bool compareSnapshot(std::function<void()> retry, std::shared_ptr<void> popup = nullptr,
                         std::function<void()> onGiveUp = nullptr);
    // Forgets the purchase being checked: a retry already arranged finds nothing to compare and stops.
    void cancel();

    int32_t unchangedCount() const { return m_unchanged; }

private:
    std::optional<AccoladesSnapshot> m_snapshot;
    std::string m_itemKey;
    int32_t m_unchanged = 0;
    int32_t m_reads = 0;
    // Bumped by every new purchase and cancel, so a retry of an older one does nothing.
    uint64_t m_generation = 0;
    std::function<void()> m_retry;
    std::shared_ptr<void> m_popup;
};

} // namespace zarrow
