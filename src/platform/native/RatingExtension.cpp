/*
 * Serves the rating extension from a ServiceSlot; the caller of install() owns whatever extension
 * the returned pointer holds.
 */
#include "platform/native/RatingExtension.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow::platform {

namespace {
using Slot = ServiceSlot<RatingExtension, RatingExtension, ResetRegistry::PLATFORM>;
} // namespace

RatingExtension& RatingExtension::i() { return Slot::get(); }

std::unique_ptr<RatingExtension> RatingExtension::install(std::unique_ptr<RatingExtension> e) {
    return Slot::install(std::move(e));
}

} // namespace zarrow::platform
