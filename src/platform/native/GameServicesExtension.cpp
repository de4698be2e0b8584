/*
 * Reaches the game-services extension through one ServiceSlot, so code calling i() need not know
 * which implementation install() was last given.
 */
#include "platform/native/GameServicesExtension.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<GameServicesExtension, GameServicesExtension, ResetRegistry::PLATFORM>;
} // namespace

GameServicesExtension& GameServicesExtension::i() { return Slot::get(); }

std::unique_ptr<GameServicesExtension> GameServicesExtension::install(std::unique_ptr<GameServicesExtension> e) {
    return Slot::install(std::move(e));
}

} // namespace zarrow::platform
