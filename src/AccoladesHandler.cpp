/*
 * Follows one store purchase at a time until the stocks show it. initSnapshot records the stocks
 * beforehand, and compareSnapshot, called after each re-read, takes new ones and compares. A
 * difference sends TRANSACTION_COMPLETE on the global bus; otherwise the caller's retry is
 * arranged, by timer or behind a forced item, until the reads run out. The retry has to re-read
 * the inventory and call compareSnapshot again, because nothing here does so.
 */
#include "AccoladesHandler.h"
#include "platform/core/ResetRegistry.h"

#include "AccoladesEvent.h"
#include "BasicController.h"
#include "Zarrow.h"
#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "logic/LogicFacade.h"
#include "logic/PIOPayments.h"

#include <stdexcept>

namespace zarrow {

namespace {
std::unique_ptr<AccoladesHandler>& slot() {
    static std::unique_ptr<AccoladesHandler> handler;
    return handler;
}
// Set while getInstance builds the object. slot() is still empty then, so the constructor needs
// this flag to tell that call from a direct one.
bool& constructing() {
    static bool flag = false;
    return flag;
}
} // namespace

AccoladesHandler& AccoladesHandler::getInstance() {
    if (!slot()) {
        constructing() = true;
        slot() = std::make_unique<AccoladesHandler>();
        constructing() = false;
    }
    return *slot();
}

void AccoladesHandler::resetForTests() { slot().reset(); }

AccoladesHandler::AccoladesHandler() {
    if (slot() || !constructing()) throw std::logic_error("Calling constructor not allowed! Use getInstance instead.");
}

void AccoladesHandler::initSnapshot(const std::string& itemKey) {
    m_unchanged = 0;
    m_reads = 0;
    ++m_generation;
    m_itemKey = itemKey;
    m_snapshot.emplace();
}

void AccoladesHandler::cancel() {
    ++m_generation;
    m_snapshot.reset();
    m_retry = nullptr;
    m_popup.reset();
}

bool AccoladesHandler::compareSnapshot(std::function<void()> retry, std::shared_ptr<void> popup,
                                       std::function<void()> onGiveUp) {
    // With no purchase under way the caller may go on at once, and no event is sent.
    if (!m_snapshot) return true;
    m_retry = std::move(retry);
    const AccoladesSnapshot now;
    if (now.equals(*m_snapshot)) {
        ++m_unchanged;
        // Of ten unchanged reads, 1 to 4 and 6 to 9 wait for the timer, the fifth forces the item
        // and the tenth stops here, before a second force.
        if (++m_reads >= GIVE_UP_AFTER) {
            // Cancelling comes first, so that onGiveUp can start a new purchase without its
            // snapshot being wiped.
            cancel();
            if (onGiveUp) onGiveUp();
            return false;
        }
        auto again = [this, fn = m_retry, generation = m_generation] {
            if (generation == m_generation && fn) fn();
        };
        if (m_unchanged < FORCE_EVERY) {
            Time::i().deferredProcesses().addProcess(RETRY_DELAY, again);
        } else {
            m_unchanged = 0;
            m_popup = std::move(popup);
            if (LogicFacade* facade = Zarrow::i().playerIO()) {
                // The server grants only what the vault credited: the order the payments saw credited names it.
                const auto payments = facade->payments();
                const std::string order = payments ? payments->creditedOrder(m_itemKey) : std::string();
                facade->forceItem(m_itemKey, order, again);
            }
        }
        return false;
    }
    AccoladesEvent event(AccoladesEvent::TRANSACTION_COMPLETE);
    BasicController::getInstance().dispatchEvent(event);
    return true;
}

} // namespace zarrow

namespace {
// Snapshots belong to one account.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "AccoladesHandler",
    [] {
        zarrow::AccoladesHandler::resetForTests();
    });
} // namespace
