/*
 * Remembers the last win until the next map entry, which uses it once and then forgets it. If that
 * win was the final available level of the last book, the coming-soon screen is scheduled for a
 * little later, not shown at once.
 */
#include "LastLevelManager.h"

#include "Zarrow.h"
#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "ui/CommingSoon.h"

namespace zarrow {

LastLevelManager::LastLevelManager() = default;
LastLevelManager::~LastLevelManager() = default;

void LastLevelManager::handleWinLevel(int32_t levelIndex) {
    m_wonLevel = levelIndex;
    m_due = false;
}

void LastLevelManager::handleStartMapScreen() {
    m_due = false;
    const Zarrow& z = Zarrow::i();
    const auto& books = Zarrow::BOOKS_AVAILABLE();
    // The won index counts from zero: with 40 levels available, a win at index 39 passes.
    if (!books.empty() && z.book() == books.back() && m_wonLevel == z.levelsAvailable() - 1) {
        m_due = true;
        openCommingSoon();
    }
    m_wonLevel = -1;
}

void LastLevelManager::openCommingSoon() {
    if (auto held = std::move(m_commingSoon)) {
        if (!held->isDisposed()) held->destroyScreen(false);
    }
    Time::i().deferredProcesses().addProcess(OPEN_DELAY_SECONDS, [this, token = m_lifetime.token()] {
        if (!token) return;
        m_commingSoon = std::make_shared<CommingSoon>(true, false);
        m_commingSoon->loadAndDisplay(false, false);
    });
}

} // namespace zarrow
