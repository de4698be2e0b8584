/*
 * Keeps the attribution extension in use in a ServiceSlot: i() reads the slot, and install() moves
 * a new extension into it.
 */
#include "platform/native/AttributionExtension.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<AttributionExtension, AttributionExtension, ResetRegistry::PLATFORM>;
} // namespace

AttributionExtension& AttributionExtension::i() { return Slot::get(); }

std::unique_ptr<AttributionExtension> AttributionExtension::install(std::unique_ptr<AttributionExtension> e) {
    return Slot::install(std::move(e));
}

} // namespace zarrow::platform
