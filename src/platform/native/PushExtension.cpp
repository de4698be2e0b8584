/*
 * Connects the push extension's two static calls to the same ServiceSlot, so what install()
 * changes is what i() reads.
 */
#include "platform/native/PushExtension.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<PushExtension, PushExtension, ResetRegistry::PLATFORM>;
} // namespace

PushExtension& PushExtension::i() { return Slot::get(); }

std::unique_ptr<PushExtension> PushExtension::install(std::unique_ptr<PushExtension> e) {
    return Slot::install(std::move(e));
}

} // namespace zarrow::platform
