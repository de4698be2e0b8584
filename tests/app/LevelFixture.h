#pragma once

// A shipped level played from the map mode offscreen, driven by the game's own frames: helpers shared by the tests
// of the level screen.
#include "support/AppFixture.h"
#include "support/TutorialsSeen.h"

#include "BasicController.h"
#include "OffscreenRun.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/GameView.h"
#include "platform/core/RuntimeRandom.h"
#include "ui/CloseScreenEvent.h"
#include "ui/Map/MapScreen.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

namespace zarrow::test {

class LevelFixture : public AppFixture {
protected:
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }
    static bool levelAlive() {
        ZarrowLevel* level = Zarrow::i().zarrowLevel();
        return level && level->alive();
    }
    // From the map to the level's first frame; the same seed deals the same board.
    void startLevel(OffscreenRun& run, int32_t level) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        bool progress = false;
        Zarrow::i().resetProgressFile([&] { progress = true; });
        ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(level));
        // A player who has seen the tutorials: this fixture's tests are of the level screen itself.
        markShippedTutorialsShown(buildDirectory());
        Zarrow::i().playLevel(level);
        ASSERT_TRUE(run.runUntil(levelAlive, 10));
    }
    // Runs to the moment play has started.
    void startPlay(OffscreenRun& run, int32_t level) {
        startLevel(run, level);
        ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 14));
    }
    // The level in play won with three stars, as its end shows a win: the result stored and the prize landed on the
    // win screen.
    void winWithThreeStars(OffscreenRun& run) {
        ScoreManager& score = Zarrow::i().zarrowLevel()->model()->scoreManager();
        score.addScore(30000);
        ASSERT_EQ(score.starsObtained(), 3);
        view().displayWinAnimation(static_cast<int32_t>(score.baseScore()), static_cast<int32_t>(score.comboScore()), 3,
                                   5, 0, "Moves");
        EndGameVisualizer& end = *view().endGamevisualizer();
        ASSERT_TRUE(run.runUntil([&] { return end.resultStored() && end.visualPriceManager()->landed(); }, 20));
    }
    static void backKey() {
        CloseScreenEvent event(CloseScreenEvent::CLOSE_EVENT);
        BasicController::getInstance().dispatchEvent(event);
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& button) {
        ASSERT_NE(button, nullptr);
        platform::Event event(FrameButton::CLICK);
        button->dispatchEvent(event);
    }
    static MapScreen* mapScreen() {
        UIFacade* ui = Zarrow::i().uiFacade();
        return ui ? ui->mapScreen() : nullptr;
    }
    // From the start menu's Play to the map zoomed in on the current level, its HUD in.
    void openMap(OffscreenRun& run) {
        UIFacade::setShowPreMapMenu(false);
        ASSERT_TRUE(run.runUntil([] { return mapScreen() || (Zarrow::i().uiFacade() && Zarrow::i().uiFacade()->preMapMenu()); }, 15));
        run.runFor(1.5);
        if (PreMapMenuScreen* menu = Zarrow::i().uiFacade()->preMapMenu(); menu && menu->playBtn()) click(menu->playBtn());
        ASSERT_TRUE(run.runUntil([] { return mapScreen() && mapScreen()->hudEntered(); }, 15));
        run.runFor(3);
    }
    static GameView& view() { return *Zarrow::i().zarrowLevel()->view(); }
    static ControllerManager& controller() { return *Zarrow::i().zarrowLevel()->controller(); }
};

} // namespace zarrow::test
