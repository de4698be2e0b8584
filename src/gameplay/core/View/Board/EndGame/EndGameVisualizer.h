#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarrow {

class LoseLevelView;
class MessagePopup;
class VisualPriceManager;
class WinLevelView;

// The end of a running level, on one of three roads: a win is stored in the local account first and then leads
// through the prize animation to the win screen; a loss with the mode's objective met (every loss in score mode)
// flies the prize to the lose screen; any other loss fades the lose screen in at once.
class EndGameVisualizer {
public:
    static constexpr double RETRY = 0.2;
    static constexpr double CHALLENGE_REPORT_WAIT = 10;

    EndGameVisualizer();
    ~EndGameVisualizer();
    EndGameVisualizer(const EndGameVisualizer&) = delete;
    EndGameVisualizer& operator=(const EndGameVisualizer&) = delete;

    VisualPriceManager* visualPriceManager() const { return m_visualPriceManager.get(); }
    WinLevelView* winLevelView() const { return m_winLevelView.get(); }
    LoseLevelView* loseLevelView() const { return m_loseLevelView.get(); }

    void handleWin(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                   const std::string& condition);
    void handleLoseFailedScore(int32_t targetScore, int32_t stars, int32_t left, const std::string& condition);
    void handleLose(int32_t targetScore, int32_t stars, int32_t left, const std::string& condition);
    void dispose();

    // The result reached the account; the win screen may show from now on.
    bool resultStored() const { return m_resultStored; }
    bool endAnimationStarted() const { return m_endAnimationStarted; }

private:
    void finishLevelOnModel();
    void onLevelDataSaved();
    void offerReportAgain();
    void displayAnimationIfReady(bool waitForCamera);
    void later(double seconds, bool waitForCamera);
    void startEndAnimation();
    void onLoseLoaded(bool failedScore);

    std::unique_ptr<VisualPriceManager> m_visualPriceManager;
    std::unique_ptr<WinLevelView> m_winLevelView;
    std::unique_ptr<LoseLevelView> m_loseLevelView;
    // Lose screens replaced by a later loss live on until the level goes: their own calls may still be running.
    std::vector<std::unique_ptr<LoseLevelView>> m_oldLoseViews;
    int32_t m_baseScore = 0, m_comboScore = 0, m_targetScore = 0, m_stars = 0, m_left = 0, m_cleared = 0;
    std::string m_condition;
    bool m_resultStored = false;
    int32_t m_reportAttempt = 0;
    std::shared_ptr<MessagePopup> m_disconnectedPopup;
    bool m_endAnimationStarted = false;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
