/*
 * Hands access to the shared services object, and its replacement, over to a service slot, and
 * gives the base class's answer for level queues.
 */
#include "DynamicCache/ContentServices.h"

#include "platform/core/ServiceSlot.h"

#include "DynamicCache/LevelAssetsQueue.h"

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<ContentServices>;

} // namespace

ContentServices& ContentServices::i() { return Slot::get(); }

std::unique_ptr<ContentServices> ContentServices::install(std::unique_ptr<ContentServices> services) {
    return Slot::install(std::move(services));
}

// Defined here because destroying a unique_ptr needs the complete LevelAssetsQueue, which the
// header only forward-declares.
std::unique_ptr<LevelAssetsQueue> ContentServices::makeLevelQueue(const LevelVO&, const std::string&,
                                                                 const std::string&) {
    return nullptr;
}

} // namespace zarrow
