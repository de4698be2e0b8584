/*
 * Sends one score through the extension, with a shared Request that lets only the first outcome
 * reach the caller.
 */
#include "services/GoogleScoreSubmitter.h"

#include "platform/native/GameServicesExtension.h"

#include <memory>

namespace zarrow {

void GoogleScoreSubmitter::Request::answer(bool ok) {
    if (m_answered) return;
    // Marked before the callback runs, so a nested answer() is dropped. Clearing both members also
    // frees whatever the unused callback had captured.
    m_answered = true;
    auto fn = ok ? std::move(m_onSuccess) : std::move(m_onError);
    m_onSuccess = nullptr;
    m_onError = nullptr;
    if (fn) fn();
}

void GoogleScoreSubmitter::submitScore(platform::GameServicesExtension& extension, const std::string& leaderboardId,
                                       int32_t score, std::function<void()> onSuccess, std::function<void()> onError) {
    auto request = std::make_shared<Request>(std::move(onSuccess), std::move(onError));
    extension.submitScore(
        leaderboardId, score, [request] { request->answer(true); },
        [request](const std::string&) { request->answer(false); });
}

} // namespace zarrow
