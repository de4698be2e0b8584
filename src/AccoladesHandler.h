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
class AccoladesHandler {
public:
    static constexpr int32_t FORCE_EVERY = 5;
    static constexpr double RETRY_DELAY = 1;

    static AccoladesHandler& getInstance();
    static void resetForTests();
    // Throws "Calling constructor not allowed! Use getInstance instead." once the instance exists.
    AccoladesHandler();

    void initSnapshot(const std::string& itemKey);
    // True when the stocks changed (or nothing was bought); false when the retry has been arranged.
    bool compareSnapshot(std::function<void()> retry, std::shared_ptr<void> popup = nullptr);

    int32_t unchangedCount() const { return m_unchanged; }

private:
    std::optional<AccoladesSnapshot> m_snapshot;
    std::string m_itemKey;
    int32_t m_unchanged = 0;
    std::function<void()> m_retry;
    std::shared_ptr<void> m_popup;
};

} // namespace zarrow
