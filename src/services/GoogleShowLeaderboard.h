#pragma once

#include <string>

namespace zarrow {

namespace platform {
class GameServicesExtension;
}

// The extension's own leaderboard screen.
class GoogleShowLeaderboard {
public:
    static void showLeaderboard(platform::GameServicesExtension& extension, const std::string& leaderboardId);
};

} // namespace zarrow
