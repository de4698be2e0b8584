/*
 * Follows a finished merge with the push setup and, given a room, a new account preparation.
 */
#include "logic/concrete/pio/handlers/MergeHandler.h"

#include "logic/concrete/pio/AccountPreparationHelper.h"
#include "services/PushNotifications.h"

namespace zarrow {

void MergeHandler::merged() {
    PushNotifications::instance().onConnectedToFB(m_fbId);
    PushNotifications::instance().init();
    if (!m_serviceRoom) return;
    AccountPreparationHelper::prepareAccount(m_serviceRoom, [this, alive = m_lifetime.token()] {
        if (!alive) return;
        // Cleared before answering, so a room set by the callback is kept.
        m_serviceRoom = nullptr;
        answer();
    });
}

} // namespace zarrow
