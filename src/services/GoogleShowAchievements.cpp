/*
 * Passes the request for the achievements screen straight on to the extension.
 */
#include "services/GoogleShowAchievements.h"

#include "platform/native/GameServicesExtension.h"

namespace zarrow {

void GoogleShowAchievements::showAchievements(platform::GameServicesExtension& extension) { extension.showAchievements(); }

} // namespace zarrow
