/*
 * Takes a level from its result to the end screen. A win is first reported to the account and
 * shown once the report answers; a loss loads its view first and is displayed from the load
 * callback. Wins and failed-score losses hand their view's callbacks to the visual price manager
 * and then start its end animation, which may wait for a tutorial or, on a win, the camera.
 * Results are kept in members because these steps finish later. Callbacks that may outlive the
 * object carry a lifetime token and check it before using this.
 */
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/EndGame/LoseLevelView.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/UI/HUD/InLevelPopup.h"
#include "LastLevelManager.h"
#include "logic/LogicFacade.h"
#include "platform/display/Scheduler.h"
#include "services/ZarrowTracker.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"

#include <iostream>
#include <stdexcept>

namespace zarrow {

namespace {
void missionFailed() {
    const MissionValues v = MissionValues::capture();
    ZarrowTracker::instance().onMissionFailed(v.level, v.timeRemaining, v.movesRemaining, v.boostSelected, v.stars,
                                              v.score, v.moves);
}
} // namespace

EndGameVisualizer::EndGameVisualizer()
    : m_visualPriceManager(std::make_unique<VisualPriceManager>()), m_winLevelView(std::make_unique<WinLevelView>()) {
    // Off the back-key stack until it shows.
    m_winLevelView->removeStackScreen();
}

EndGameVisualizer::~EndGameVisualizer() { dispose(); }

// The values are only stored here; onLevelDataSaved reads them when the report has come back,
// possibly after several attempts.
void EndGameVisualizer::handleWin(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left, int32_t cleared,
                                  const std::string& condition) {
    if (m_disposed) return;
    m_baseScore = baseScore;
    m_comboScore = comboScore;
    m_stars = stars;
    m_left = left;
    m_cleared = cleared;
    m_condition = condition;
    finishLevelOnModel();
}

// Android's report never waits for the network: the offline facade stores the level in the local account and
// answers at once.
void EndGameVisualizer::finishLevelOnModel() {
    Zarrow& z = Zarrow::i();
    LogicFacade* facade = z.playerIO();
    ModelManager* model = GameResolver::modelOrNull();
    ZarrowLevel* level = z.zarrowLevel();
    if (!facade || !model || !level) {
        std::cerr << "zarrow: a won level with no account to store it in\n";
        return;
    }
    // Shared by both kinds of report. It may be answered after this object is disposed, hence the
    // token.
    auto saved = [this, alive = m_lifetime.token()] {
        if (alive) onLevelDataSaved();
    };
    const ScoreManager& score = model->scoreManager();
    if (z.playingChallenge()) {
        // The challenge's report needs the server, whose failure never answers: a report that has not come back
        // in time offers to try again or to leave for the map, instead of leaving the board dead.
        const int32_t attempt = ++m_reportAttempt;
        // Each report gets its own number, so a timer only speaks for its own attempt. If attempt
        // 1 is followed by attempt 2, the first timer finds m_reportAttempt at 2 and stays quiet.
        platform::Scheduler::i().delayCall([this, alive = m_lifetime.token(), attempt] {
            if (alive && !m_resultStored && attempt == m_reportAttempt) offerReportAgain();
        }, CHALLENGE_REPORT_WAIT);
        facade->finishChallengeLevel(z.numberChallenge(), z.levelChallenge(), static_cast<int32_t>(score.totalScore()),
                                     saved);
        return;
    }
    std::vector<double> package;
    if (AchivementsManager* achievements = model->achivementsManager()) package = achievements->getPackage();
    try {
        facade->finishLevel(z.book(), level->levelData().index(), score.starsObtained(),
                            static_cast<int32_t>(score.totalScore()), package, saved);
    } catch (const std::out_of_range& e) {
        // A level beyond the next one, opened without the map: the account keeps nothing, the level still ends.
        std::cerr << "zarrow: the won level was not stored: " << e.what() << "\n";
        // Called directly, so a level the account refuses still goes through the same path to the
        // win screen.
        saved();
    }
}

void EndGameVisualizer::offerReportAgain() {
    // An earlier offer is closed first, so repeated failures do not stack popups.
    if (auto old = std::move(m_disconnectedPopup)) old->disposeContents();
    const auto alive = m_lifetime.token();
    m_disconnectedPopup = NoConnectionPopup::showFail(
        [this, alive] {
            if (!alive) return;
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) return;
            // Success sends the report again, with a new attempt number and a new wait; failure
            // brings the same offer back, so the player can go round as often as needed.
            facade->performReconnection([this, alive] { if (alive) finishLevelOnModel(); },
                                        [this, alive] { if (alive) offerReportAgain(); });
        },
        [alive] {
            if (alive) Zarrow::i().displayMap();
        });
}

void EndGameVisualizer::onLevelDataSaved() {
    // After a retry both the old and the new report may answer. The first answer wins and later
    // ones are ignored, so the win is shown and tracked once.
    if (m_resultStored) return;
    m_resultStored = true;
    // The answer can arrive while the offer to retry is on screen, so the offer is removed before
    // the win view loads.
    if (auto popup = std::move(m_disconnectedPopup)) popup->disposeContents();
    Zarrow& z = Zarrow::i();
    m_winLevelView->loadAndDisplay(false, false);
    // Challenge wins skip both the completion tracking and the last-level record.
    if (!z.playingChallenge()) {
        const MissionValues v = MissionValues::capture();
        ZarrowTracker::instance().onMissionCompleted(v.level, v.timeRemaining, v.movesRemaining, v.boostSelected,
                                                     v.stars, v.score, v.moves);
        if (ZarrowLevel* level = z.zarrowLevel()) z.lastLevelManager().handleWinLevel(level->levelData().index());
    }
    WinLevelView* win = m_winLevelView.get();
    // Converted before adding, so two large int scores cannot overflow: 2,000,000,000 plus
    // 500,000,000 is held exactly as a double.
    const double shown = double(m_baseScore) + m_comboScore;
    const double left = m_left, cleared = m_cleared;
    const std::string condition = m_condition;
    // The manager gets functions rather than values, so the icon's place and width are asked for
    // when needed, and the view's display is left to the manager to trigger. The view is captured
    // as a raw pointer, which relies on this object owning it.
    m_visualPriceManager->informFlooded(
        true, [win] { return win->getIconDestination(); }, [win] { return win->getIconWidthDestination(); },
        [win, shown, left, cleared, condition] { win->display(shown, left, cleared, condition, -1); },
        [win](double progress) { win->setUIAlpha(progress); }, true);
    displayAnimationIfReady(true);
}

// Used when the loss plays the end animation. The view reports through its callback once loaded,
// and onLoseLoaded(true) continues from the members stored here.
void EndGameVisualizer::handleLoseFailedScore(int32_t targetScore, int32_t stars, int32_t left,
                                              const std::string& condition) {
    if (m_disposed) return;
    m_targetScore = targetScore;
    m_stars = stars;
    m_left = left;
    m_condition = condition;
    // An earlier view is kept until the end instead of being destroyed, because callbacks given to
    // the price manager may still hold its raw pointer.
    if (m_loseLevelView) m_oldLoseViews.push_back(std::move(m_loseLevelView));
    m_loseLevelView = std::make_unique<LoseLevelView>([this, alive = m_lifetime.token()] {
        if (alive) onLoseLoaded(true);
    });
    m_loseLevelView->loadAndDisplay(false, false);
}

// Takes the same steps as handleLoseFailedScore, but the false flag makes the loaded view display
// at once, without the end animation.
void EndGameVisualizer::handleLose(int32_t targetScore, int32_t stars, int32_t left, const std::string& condition) {
    if (m_disposed) return;
    m_targetScore = targetScore;
    m_stars = stars;
    m_left = left;
    m_condition = condition;
    if (m_loseLevelView) m_oldLoseViews.push_back(std::move(m_loseLevelView));
    m_loseLevelView = std::make_unique<LoseLevelView>([this, alive = m_lifetime.token()] {
        if (alive) onLoseLoaded(false);
    });
    m_loseLevelView->loadAndDisplay(false, false);
}

// The failure is tracked here, once the view has loaded, for both kinds of loss.
void EndGameVisualizer::onLoseLoaded(bool failedScore) {
    missionFailed();
    LoseLevelView* lose = m_loseLevelView.get();
    if (!failedScore) {
        ModelManager* model = GameResolver::modelOrNull();
        // Strictly above the target: with a target of 5000, a score of 5000 gives false and 5001
        // gives true. Without a model it is false.
        const bool above = model && model->scoreManager().totalScore() > m_targetScore;
        lose->display(m_targetScore, m_left, m_stars, m_condition, false, 1, above);
        return;
    }
    const double target = m_targetScore;
    const int32_t stars = m_stars;
    const std::string condition = m_condition;
    m_visualPriceManager->informFlooded(
        false, [lose] { return lose->getIconDestination(); }, [lose] { return lose->getIconWidthDestination(); },
        [lose, target, stars, condition] { lose->display(target, 0, stars, condition, true, -1, false); },
        [lose](double progress) { lose->setUIAlpha(progress); }, false);
    TutorialManager* tutorials = TutorialManager::current();
    // Only a tutorial delays a loss. The camera is not waited for on either branch.
    if (tutorials && tutorials->displayingTutorial()) displayAnimationIfReady(false);
    else startEndAnimation();
}

void EndGameVisualizer::later(double seconds, bool waitForCamera) {
    platform::Scheduler::i().delayCall([this, alive = m_lifetime.token(), waitForCamera] {
        if (alive) displayAnimationIfReady(waitForCamera);
    }, seconds);
}

// Polls instead of listening: while something is in the way it schedules itself again after RETRY
// seconds, with the same camera choice, and starts the animation on the first clear look.
void EndGameVisualizer::displayAnimationIfReady(bool waitForCamera) {
    if (m_disposed) return;
    TutorialManager* tutorials = TutorialManager::current();
    if (tutorials && tutorials->displayingTutorial()) {
        // A core tutorial holds the end until its own hide; any other is dropped.
        if (!tutorials->isCoreTutorial()) tutorials->forceClose();
        // Also taken after forceClose, so the tutorial is checked again on the next try instead of
        // being assumed gone.
        later(RETRY, waitForCamera);
        return;
    }
    GameView* view = GameView::current();
    Camera* camera = view ? view->camera() : nullptr;
    // With no view or camera there is nothing to wait for, and the animation starts.
    if (waitForCamera && camera && camera->isMoving()) {
        later(RETRY, waitForCamera);
        return;
    }
    startEndAnimation();
}

void EndGameVisualizer::startEndAnimation() {
    m_endAnimationStarted = true;
    m_visualPriceManager->performEndAnimation();
}

// The flag makes this run once and also turns later handleWin, handleLose and
// handleLoseFailedScore calls into no-ops.
void EndGameVisualizer::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // Dropped before anything is torn down, so callbacks still pending find their token dead and
    // do not reach the views disposed below.
    m_lifetime.reset();
    if (auto popup = std::move(m_disconnectedPopup)) popup->disposeContents();
    // The price manager goes before the views, since the functions it was given point into them.
    if (m_visualPriceManager) m_visualPriceManager->dispose();
    if (m_winLevelView) m_winLevelView->dispose();
    if (m_loseLevelView) m_loseLevelView->dispose();
    for (auto& old : m_oldLoseViews) old->dispose();
}

} // namespace zarrow
