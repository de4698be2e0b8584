#pragma once

#include <functional>
#include <string>

namespace zarrow {

namespace platform {
class GameServicesExtension;
}

// One achievement unlock: it holds its two callbacks until the first outcome, which it passes on once.
class GoogleAchievementUnlocker {
public:
    static void unlockAchievement(platform::GameServicesExtension& extension, const std::string& achievementId,
                                  std::function<void()> onSuccess, std::function<void()> onError);
};

} // namespace zarrow
