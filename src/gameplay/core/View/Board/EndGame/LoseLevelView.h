#pragma once

#include "gameplay/core/View/Board/EndGame/LevelResultView.h"
#include "platform/core/EventListener.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

class MessagePopup;

// The level-failed screen: the objectives with their check marks, the friends leaderboard, and keep playing (a
// purchase of 10 moves or 30 seconds), Retry and Continue. Escape acts as Continue; while a keep-playing purchase
// is under way the screen and its wait popup take no back key, so a paid purchase always continues the level.
class LoseLevelView : public LevelResultView {
public:
    static inline const std::string NAME = "loseLevel";

    explicit LoseLevelView(std::function<void()> onScreenLoaded);
    ~LoseLevelView() override;

    void onAssetsLoaded() override;
    void display(double score, double left, int32_t stars, const std::string& condition, bool objectiveMet, double fade,
                 bool scoreAboveTarget);
    void onKeepPlaying();
    void onRetry();
    void onBackToMap();
    void dispose();
    void onCloseScreenEvent(CloseScreenEvent& event) override;
    void destroyScreen(bool fromBack) override;

    bool closed() const { return m_closed; }
    bool keepPlayingOffered() const { return m_keepOffered; }
    const std::string& keepPlayingText() const { return m_kpText; }
    MessagePopup* confirmationPopup() const { return m_confirmationPopup.get(); }
    static bool requestingPowerups() { return s_requestingPowerups; }
    static void resetForTests() { s_requestingPowerups = false; }

private:
    void showNoInternetWarning();
    void requestKeepPlayingMoves();
    void close();
    bool timeCondition() const { return m_condition != "Moves"; }

    static inline bool s_requestingPowerups = false;
    std::function<void()> m_onScreenLoaded;
    std::string m_condition;
    std::string m_kpText;
    bool m_keepTouch = false, m_retryTouch = false, m_backTouch = false;
    bool m_keepOffered = false;
    bool m_closed = false;
    std::shared_ptr<MessagePopup> m_confirmationPopup;
    platform::EventListener m_keep, m_retry, m_back;
};

} // namespace zarrow
