#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zarrow {

namespace platform {
class GameServicesExtension;
}

// One score submission: it holds its two callbacks until the first outcome, which it passes on once.
class GoogleScoreSubmitter {
public:
    // One request's callbacks: the first outcome is passed on, later ones are dropped.
    class Request {
    public:
        Request(std::function<void()> onSuccess, std::function<void()> onError)
            : m_onSuccess(std::move(onSuccess)), m_onError(std::move(onError)) {}
        void answer(bool ok);

    private:
        std::function<void()> m_onSuccess, m_onError;
        bool m_answered = false;
    };

    static void submitScore(platform::GameServicesExtension& extension, const std::string& leaderboardId,
                            int32_t score, std::function<void()> onSuccess, std::function<void()> onError);
};

} // namespace zarrow
