/*
 * Hands one achievement unlock to the extension and folds its success and error callbacks into one
 * answer, reusing the score submitter's Request.
 */
#include "services/GoogleAchievementUnlocker.h"

#include "platform/native/GameServicesExtension.h"
#include "services/GoogleScoreSubmitter.h"

#include <memory>

namespace zarrow {

void GoogleAchievementUnlocker::unlockAchievement(platform::GameServicesExtension& extension,
                                                  const std::string& achievementId, std::function<void()> onSuccess,
                                                  std::function<void()> onError) {
    auto request = std::make_shared<GoogleScoreSubmitter::Request>(std::move(onSuccess), std::move(onError));
    // Both lambdas own the request together, and the error text is dropped.
    extension.unlockAchievement(
        achievementId, [request] { request->answer(true); }, [request](const std::string&) { request->answer(false); });
}

} // namespace zarrow
