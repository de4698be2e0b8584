/*
 * Keeps the installed services in one ServiceSlot, which i() and install() both reach through the
 * same alias, and by default reports an entry under its own id.
 */
#include "progress/AchivementServices.h"

#include "platform/core/ServiceSlot.h"
#include "progress/AchivementType.h"

namespace zarrow {

namespace {

using Slot = platform::ServiceSlot<AchivementServices>;

} // namespace

AchivementServices& AchivementServices::i() {
    return Slot::get();
}

std::string AchivementServices::getAchievementId(const AchivementType& entry) { return entry.id(); }

std::unique_ptr<AchivementServices> AchivementServices::install(std::unique_ptr<AchivementServices> services) {
    return Slot::install(std::move(services));
}

} // namespace zarrow
