/*
 * Holds the remote-notification service in a ServiceSlot, reached by reference through i() and
 * exchanged by moving a unique_ptr into install().
 */
#include "platform/native/RemoteNotifications.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<RemoteNotifications, RemoteNotifications, ResetRegistry::PLATFORM>;
} // namespace

RemoteNotifications& RemoteNotifications::i() { return Slot::get(); }

std::unique_ptr<RemoteNotifications> RemoteNotifications::install(std::unique_ptr<RemoteNotifications> s) {
    return Slot::install(std::move(s));
}

} // namespace zarrow::platform
