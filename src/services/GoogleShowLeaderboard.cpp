/*
 * Passes the request for a leaderboard screen on to the extension, id unchanged.
 */
#include "services/GoogleShowLeaderboard.h"

#include "platform/native/GameServicesExtension.h"

namespace zarrow {

void GoogleShowLeaderboard::showLeaderboard(platform::GameServicesExtension& extension, const std::string& leaderboardId) {
    extension.showLeaderboard(leaderboardId);
}

} // namespace zarrow
