#pragma once

namespace zarrow {

namespace platform {
class GameServicesExtension;
}

// The extension's own achievements screen.
class GoogleShowAchievements {
public:
    static void showAchievements(platform::GameServicesExtension& extension);
};

} // namespace zarrow
