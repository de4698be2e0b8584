// The screens a new player meets, in the running game (offline) and drawn by the game's own renderer, in a landscape
// and an upright window: written as pictures for looking at when ZARROW_TOUR_OUT names a folder (scripts/tour.sh),
// skipped otherwise.
#include "LevelFixture.h"

#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/LevelCompletedView.h"
#include "gameplay/core/View/Board/EndGame/LoseLevelView.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "level/LevelRunner.h"
#include "platform/display/Image.h"
#include "platform/display/PngCodec.h"
#include "ui/GetLivesScreen.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/MapSettingsPanel.h"
#include "ui/Map/UnlockGatesScreen.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/PregameScreen.h"
#include "ui/ProfileScreen.h"
#include "ui/UIFacade.h"
#include "logic/GateSummaryValueObject.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"

#include <cstdlib>
#include <filesystem>

namespace zarrow::test {
namespace {

// The parameter is the window as width, then height. The pictures are written and not compared
// with anything; what can fail here is reaching a screen in time.
class Tour : public LevelFixture, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {
protected:
    // The variable is read before the base fixture is set up, so a skipped run starts no game.
    // GTEST_SKIP returns from SetUp and the test body is then left out, but googletest still calls
    // TearDown.
    void SetUp() override {
        const char* out = std::getenv("ZARROW_TOUR_OUT");
        if (!out || !*out) GTEST_SKIP() << "ZARROW_TOUR_OUT names no folder";
        m_out = out;
        // Makes missing parent folders too and accepts a folder that is already there, so a second
        // run writes over the pictures of the first.
        std::filesystem::create_directories(m_out);
        LevelFixture::SetUp();
    }
    // The suffix keeps the two windows' runs apart in one folder: "01_logo" at 1136 by 640 is
    // written as 01_logo_landscape.png, at 640 by 1136 as 01_logo_upright.png. The numbers in
    // front keep a folder listing in the order of the tour.
    void shot(OffscreenRun& run, const std::string& name) {
        const auto [w, h] = GetParam();
        const std::string file = (m_out / (name + (w > h ? "_landscape" : "_upright") + ".png")).string();
        platform::PngCodec::writeFile(run.render(), file);
        std::printf("tour: %s\n", file.c_str());
    }
    // Level n from the map, as a player who has seen the tutorials (or not), until play has begun.
    void play(OffscreenRun& run, int32_t n, bool tutorials = false) {
        // The reset answers through a callback, so the game runs until it has come. Only then are
        // the tutorials set and the level started, both of which build on the fresh progress.
        bool read = false;
        Zarrow::i().resetProgressFile([&] { read = true; });
        ASSERT_TRUE(run.runUntil([&] { return read; }, 5));
        // Seeded by the level's number, so a level's random draws do not depend on the screens and
        // levels visited before it.
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(n));
        if (!tutorials) markShippedTutorialsShown(buildDirectory());
        else TutorialManager::setShownTutorials(std::vector<std::string>{});
        Zarrow::i().playLevel(n);
        // A level that is alive need not take input yet: callers that play or picture the board
        // wait for controllerActive() as well.
        ASSERT_TRUE(run.runUntil(levelAlive, 10));
    }
    // The second after the map has appeared gives it time to settle before the next step asks for
    // another screen.
    void backToMap(OffscreenRun& run) {
        Zarrow::i().displayMap();
        ASSERT_TRUE(run.runUntil(onMap, 10));
        run.runFor(1);
    }
    std::filesystem::path m_out;
};

// One long run, because each picture needs the state the earlier steps left. The pattern repeats:
// open a screen, run long enough for its entrance, take the picture, close it and run on so that
// it has left before the next one opens.
TEST_P(Tour, EveryScreenANewPlayerMeets) {
    const auto [w, h] = GetParam();
    UIFacade::setShowPreMapMenu(false);
    OffscreenRun run(w, h);
    run.runFor(0.4);
    shot(run, "01_logo");
    // Either screen ends the wait. When the map comes without the menu, picture 02 shows the map
    // and the click on the play button is left out.
    ASSERT_TRUE(run.runUntil([] { return mapScreen() || (Zarrow::i().uiFacade() && Zarrow::i().uiFacade()->preMapMenu()); }, 15));
    run.runFor(1.5);
    shot(run, "02_start_menu");
    if (PreMapMenuScreen* menu = Zarrow::i().uiFacade()->preMapMenu(); menu && menu->playBtn()) click(menu->playBtn());
    ASSERT_TRUE(run.runUntil([] { return mapScreen() && mapScreen()->hudEntered(); }, 15));
    run.runFor(4);
    shot(run, "03_map_zoomed_in");
    if (Map* m = mapScreen()->map()) m->zoomOut();
    run.runFor(1.5);
    shot(run, "04_map_zoomed_out");
    mapScreen()->settingsPanel()->open();
    run.runFor(1.2);
    shot(run, "05_settings");
    mapScreen()->settingsPanel()->close();
    run.runFor(1.2);
    click(mapScreen()->creditsBtn());
    run.runFor(1.2);
    shot(run, "06_credits");
    backKey();
    run.runFor(1);
    ProfileScreen::display();
    run.runFor(1.5);
    shot(run, "07_profile");
    ProfileScreen::disposeOpen();
    run.runFor(0.5);
    // Four modes of play: by the table further down, 1 is a magic level, 7 score, 19 pets and 28
    // potions.
    for (int32_t level : {1, 7, 19, 28}) {
        auto pregame = std::make_shared<PregameScreen>(level, [] {});
        pregame->loadAndDisplay(false, false);
        run.runFor(1.5);
        shot(run, "08_pregame_level" + std::to_string(level));
        pregame->close();
        run.runFor(0.6);
    }
    GetLivesScreen::display();
    run.runFor(1.5);
    shot(run, "09_out_of_lives");
    GetLivesScreen::disposeOpen();
    run.runFor(0.5);
    {
        auto gates = std::make_shared<UnlockGatesScreen>(1, GateSummaryValueObject::GATE_BIG, "0");
        // The screen is built here directly, so its displaying flag is set by hand. The flag is
        // static and outlives this block, hence the matching reset after the contents are
        // disposed.
        UnlockGatesScreen::setDisplaying(true);
        gates->loadAndDisplay(false, false);
        run.runFor(1.5);
        shot(run, "10_unlock_gates");
        gates->disposeContents();
        UnlockGatesScreen::setDisplaying(false);
        run.runFor(0.6);
    }

    // Level 1 with its lessons: the level map's lesson, then the swap.
    play(run, 1, true);
    // The level is alive before its first lesson shows, and the tutorial manager may still be null
    // then, so both are checked on each pass.
    ASSERT_TRUE(run.runUntil([] {
        TutorialManager* t = Zarrow::i().zarrowLevel()->view()->tutorials();
        return t && t->displayingTutorial();
    }, 10));
    run.runFor(1);
    shot(run, "11_tutorial_level_map");
    for (int32_t tap = 0; tap < 3; ++tap) {
        run.runFor(1);
        // Began and Ended at one point make a tap. It lands a tenth of the width in and halfway
        // down: 113.6, 320 in the landscape window and 64, 568 in the upright one.
        run.stage().touch(0, platform::TouchPhase::Began, w * 0.1, h * 0.5);
        run.stage().touch(0, platform::TouchPhase::Ended, w * 0.1, h * 0.5);
        run.runFor(2.5);
        shot(run, "12_tutorial_step" + std::to_string(tap + 1));
    }
    backToMap(run);

    // A level of each mode with its HUD, the level map, the gear's popups.
    const std::pair<int32_t, const char*> modes[] = {{1, "magic"}, {7, "score"}, {9, "time"}, {19, "pets"},
                                                    {28, "potions"}, {41, "pipes"}, {73, "last"}};
    // Each level starts from reset progress and ends on the map, so the order of the table does
    // not matter to the pictures. The popups are taken on level 1 alone.
    for (const auto& [level, mode] : modes) {
        play(run, level);
        ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 15));
        run.runFor(0.5);
        shot(run, std::string("13_level_") + mode);
        if (level == 1) {
            click(LayoutParts::find(view().gui()->hud().ui().get(), "minimap.mapBtn"));
            run.runFor(1.2);
            shot(run, "14_level_map");
            // The back key closes what was opened, here and after both popups; otherwise the next
            // picture would show two of them at once.
            backKey();
            run.runFor(1);
            view().gui()->openRestartPopup();
            run.runFor(1.2);
            shot(run, "15_retry_popup");
            backKey();
            run.runFor(1);
            view().gui()->openExitPopup();
            run.runFor(1.2);
            shot(run, "16_exit_popup");
            backKey();
            run.runFor(1);
        }
        backToMap(run);
    }

    // The end of a level: a win with three stars, a plain loss.
    play(run, 1);
    ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 15));
    // The points are put in by hand, so the stars do not hang on how well the loop below plays.
    Zarrow::i().zarrowLevel()->model()->scoreManager().addScore(30000);
    // Takes the first legal swap each time, for at most 40 moves, and stops early when the game is
    // finished or no swap is left.
    for (int32_t move = 0; move < 40 && !controller().gameFinished(); ++move) {
        // A finished game also ends the wait, as its board may not come to rest again; that is why
        // the next line asks once more before swapping.
        ASSERT_TRUE(run.runUntil([&] { return controller().boardAtRest() || controller().gameFinished(); }, 20));
        if (controller().gameFinished()) break;
        auto swaps = LevelRunner::legalSwaps(Zarrow::i().zarrowLevel()->model()->board(), controller().userInputProcessor());
        if (swaps.empty()) break;
        controller().executeSwap(swaps[0].swap.x1, swaps[0].swap.y1, swaps[0].swap.x2, swaps[0].swap.y2);
        run.runFor(1.5);
    }
    EndGameVisualizer& end = *view().endGamevisualizer();
    // The price manager, its banner and the banner's shown part appear one after another, so each
    // is checked for null. An alpha of 1 means the fade-in is over.
    ASSERT_TRUE(run.runUntil([&] {
        const LevelCompletedView* banner = end.visualPriceManager() ? end.visualPriceManager()->banner() : nullptr;
        return banner && banner->shown() && banner->shown()->alpha() >= 1;
    }, 30));
    shot(run, "17_level_complete");
    ASSERT_TRUE(run.runUntil([&] { return end.visualPriceManager()->landed(); }, 30));
    run.runFor(2);
    shot(run, "18_win");
    backToMap(run);
    play(run, 9);
    ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 15));
    // The loss is asked of the view directly, so the level's time need not be played down.
    view().displayLoseAnimation(19100, 0, 0, "Time");
    ASSERT_TRUE(run.runUntil([&] {
        // Fetched anew from the view: the reference taken above belongs to the level 1 that has
        // since been left.
        LoseLevelView* lose = view().endGamevisualizer()->loseLevelView();
        return lose && lose->built() && lose->ui()->alpha() >= 1;
    }, 5));
    run.runFor(0.5);
    shot(run, "19_lose_time");
    // Disposed while the run and its stage still exist; the run goes only at the end of this body.
    Zarrow::i().dispose();
}

// The name function gives the tests the endings "landscape" and "upright", the same words the
// picture files carry.
INSTANTIATE_TEST_SUITE_P(BothWindows, Tour,
                         ::testing::Values(std::pair<int32_t, int32_t>{1136, 640}, std::pair<int32_t, int32_t>{640, 1136}),
                         [](const auto& info) { return info.param.first > info.param.second ? "landscape" : "upright"; });

} // namespace
} // namespace zarrow::test
