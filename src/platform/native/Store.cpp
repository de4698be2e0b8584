/*
 * Gives access to the store extension through a ServiceSlot and maintains the listener list that
 * report() walks.
 */
#include "platform/native/Store.h"

#include "platform/core/ServiceSlot.h"

#include <algorithm>

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<StoreExtension, StoreExtension, ResetRegistry::PLATFORM>;
} // namespace

StoreExtension& StoreExtension::i() { return Slot::get(); }

std::unique_ptr<StoreExtension> StoreExtension::install(std::unique_ptr<StoreExtension> extension) {
    return Slot::install(std::move(extension));
}

void StoreExtension::addListener(ListenerEntry listener) {
    // Null entries are ignored. Equality is that of the shared pointers, so two separate Listener
    // objects with the same callbacks are both kept.
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end()) return;
    m_listeners.push_back(std::move(listener));
}

void StoreExtension::removeListener(const ListenerEntry& listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

} // namespace zarrow::platform
