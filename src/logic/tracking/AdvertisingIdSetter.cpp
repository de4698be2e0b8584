/*
 * Keeps the current setter in a service slot of its own type: install hands ownership to the slot,
 * and instance reads from it.
 */
#include "logic/tracking/AdvertisingIdSetter.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

AdvertisingIdSetter& AdvertisingIdSetter::instance() { return platform::ServiceSlot<AdvertisingIdSetter>::get(); }

std::unique_ptr<AdvertisingIdSetter> AdvertisingIdSetter::install(std::unique_ptr<AdvertisingIdSetter> setter) {
    return platform::ServiceSlot<AdvertisingIdSetter>::install(std::move(setter));
}

} // namespace zarrow
