// The first book's tutorials in the game's own frames: level 1 teaches the level map, the swap and the flow, and
// nothing of it starts play before the start animation has ended.
#include "support/AppFixture.h"
#include "platform/core/RuntimeRandom.h"

#include "OffscreenRun.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/BoosterWidget.h"
#include "gameplay/core/View/UI/HUD/BoostersPanel.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/util/BoosterType.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialHighlights.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/Tutorial/TutorialScreen.h"
#include "gameplay/core/View/Tutorial/TutorialScreenTapHandler.h"
#include "platform/display/NativeStage.h"
#include "platform/display/TouchEvent.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"
#include "gameplay/core/Model/Setup/OGMO.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/util/BinaryLevelData.h"
#include "level/LevelGoals.h"
#include "level/ShippedArt.h"
#include "app/ShownParts.h"
#include "gameplay/core/View/Board/Layers.h"
#include "support/TutorialsSeen.h"
#include "platform/display/Container.h"
#include "platform/object/XmlElement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace zarrow::test {
namespace {

// Plays shipped levels offscreen and checks when tutorials appear, what they point at and that
// their companion covers nothing it should leave visible. The fixture brings the game from the map
// into a level, and its static helpers then read that level through the Zarrow singleton, so they
// may be used only after startLevel has brought a level up. Two parameterised fixtures derive from
// it: one follows the booster arrows, the other walks through the lessons listed in the book's
// XML. Tests that load several levels dispose of the game at the end of each pass.
class LevelTutorialsTest : public AppFixture {
protected:
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }
    // The level from the map, with its tutorials as a new player meets them, or as one who has seen them all.
    void startLevel(OffscreenRun& run, int32_t index, bool tutorialsSeen = false) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        bool progress = false;
        Zarrow::i().resetProgressFile([&] { progress = true; });
        ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
        // This comes after the reset has reported back and before playLevel, so the level starts
        // with its tutorials already counted as seen.
        if (tutorialsSeen) markShippedTutorialsShown(buildDirectory());
        // The level's own number is the seed, so repeated runs deal the same board and fixed cells
        // and stored pictures stay comparable.
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(index));
        Zarrow::i().playLevel(index);
        ASSERT_TRUE(run.runUntil([] { return Zarrow::i().zarrowLevel() && Zarrow::i().zarrowLevel()->alive(); }, 10));
    }
    static TutorialManager& tutorials() { return *Zarrow::i().zarrowLevel()->view()->tutorials(); }
    static ControllerManager& controller() { return *Zarrow::i().zarrowLevel()->controller(); }
    // The first test guards the others: the id and the displayed tutorial are read only while one
    // is on show. A tutorial that is displayed but has not finished opening still gives false, so
    // waiting on this also waits for its opening.
    static bool showing(const std::string& id) {
        TutorialManager& t = tutorials();
        return t.displayingTutorial() && t.id() == id && t.displayed()->isOpened();
    }
    static void tapAnywhere(OffscreenRun& run) {
        // Touch 0 begins and ends on the same point, which makes a tap without a drag. The point x
        // = 900 lies outside a window 640 wide, so a test in the upright window has to choose its
        // own.
        run.stage().touch(0, platform::TouchPhase::Began, 900, 300);
        run.stage().touch(0, platform::TouchPhase::Ended, 900, 300);
    }
};

TEST_F(LevelTutorialsTest, LevelOneTeachesTheMapTheSwapAndTheFlowBeforeAndAfterReadyGo) {
    OffscreenRun run;
    startLevel(run, 1);
    ASSERT_TRUE(run.runUntil([] { return showing(TutorialManager::MINIMAP_TUTORIAL_FIRST); }, 8));
    EXPECT_FALSE(controller().controllerActive());
    run.runFor(0.9);
    tapAnywhere(run);
    // The reference is taken before the map is open, and the same object is then polled for its
    // opening and asked whether it was opened for a tutorial.
    MinimapScreen& map = *Zarrow::i().zarrowLevel()->view()->minimapScreen();
    ASSERT_TRUE(run.runUntil([&] { return map.open(); }, 2)) << "the tap opens the level map for the tutorial";
    EXPECT_TRUE(map.forTutorial());
    ASSERT_TRUE(run.runUntil([] { return showing(TutorialManager::MINIMAP_TUTORIAL_SECOND); }, 8));
    EXPECT_FALSE(controller().controllerActive()) << "no tutorial starts play before ready-go";
    run.runFor(0.9);
    tapAnywhere(run);
    ASSERT_TRUE(run.runUntil([] { return showing("swapTutorialIntro"); }, 8));
    EXPECT_FALSE(controller().controllerActive()) << "the intro pauses play";
    run.runFor(0.9);
    tapAnywhere(run);
    ASSERT_TRUE(run.runUntil([] { return showing("swapTutorial"); }, 3));
    // This is the turning point of the sequence: the intro still held play off, while the swap
    // lesson needs it on so that the player can make the move. The input mask then limits that
    // move to two cells, with one arrow for each.
    EXPECT_TRUE(controller().controllerActive());
    const auto& mask = controller().userInputProcessor().inputMask();
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->size(), 2u);
    EXPECT_EQ(tutorials().displayed()->highlights().arrows().size(), 2u);
    run.runFor(0.8);
    expectMatchesAppGolden(run.render(), "level_tutorial_swap");
    // The swap is handed straight to the controller instead of being made with touches, so this
    // step checks what follows a match and not the handling of a drag.
    controller().executeSwap(3, 3, 3, 4);
    ASSERT_TRUE(run.runUntil([] { return tutorials().find("swapTutorial")->stage() == Tutorial::Stage::Hidden; }, 4))
        << "the match hides it";
    // Hiding the lesson must also lift its mask, or the player would stay confined to the two
    // cells. The count of 1 on the next line shows that the taught swap is charged as an ordinary
    // move.
    EXPECT_FALSE(controller().userInputProcessor().inputMask().has_value());
    EXPECT_EQ(controller().loseCondition()->getCount(), 1);
    ASSERT_TRUE(run.runUntil([] { return showing("flowTutorial"); }, 20)) << "the flow reaches the third column";
}

// A bottom companion that would stand on the board's lower rows moves above the board when the band under the top
// bar holds it (level 1's board in the upright window); where the bottom is clear it keeps its place.
TEST_F(LevelTutorialsTest, ABottomCompanionStandsAboveTheBoardRatherThanOnItsRows) {
    struct Case {
        int32_t width, height;
        bool moved;
    };
    // The same level is used in both windows, so the difference in the expected result comes from
    // the window's shape alone.
    for (const Case c : {Case{640, 1136, true}, Case{1136, 640, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        OffscreenRun run(c.width, c.height);
        startLevel(run, 1);
        ASSERT_TRUE(run.runUntil([] { return showing(TutorialManager::MINIMAP_TUTORIAL_FIRST); }, 8));
        run.runFor(0.9);
        const platform::Container& board = Layers::current()->board();
        const platform::Rectangle window(0, 0, c.width, c.height);
        std::vector<platform::Rectangle> cells;
        const Bounds shown = Camera::current()->getCurrentBounds();
        // The upper bounds are exclusive: bounds of 0 to 7 would visit columns 0 to 6.
        for (int32_t x = shown.minX(); x < shown.maxX(); ++x)
            for (int32_t y = shown.minY(); y < shown.maxY(); ++y) {
                const BoardTile* tile = GameBoard::current().tile(x, y);
                // A cell's corner lies 44 to the left of and above its grid position, so column 0
                // begins at -44 on the board. The corner is converted to stage coordinates because
                // the companion's bounds are measured there too.
                const platform::Point a = board.localToGlobal({x * Camera::TILE_WIDTH - 44.0, y * Camera::TILE_HEIGHT - 44.0});
                const platform::Rectangle cell(a.x, a.y, Camera::TILE_WIDTH, Camera::TILE_HEIGHT);
                // Missing tiles, hollow tiles and cells outside the window are left out, since the
                // companion may stand over those.
                if (tile && !tile->isHollow() && overlaps(cell, window)) cells.push_back(cell);
            }
        // With no cells collected the overlap checks below would pass without comparing anything.
        ASSERT_FALSE(cells.empty());
        const platform::Container& layout = *tutorials().displayed()->screen()->layout();
        for (int32_t i = 0; i < layout.numChildren(); ++i) {
            const platform::Rectangle part = layout.getChildAt(i)->getBounds(nullptr);
            // Moving up must not push the companion into the top bar, so its parts are held below
            // that limit as well as off the cells.
            EXPECT_GE(part.y, TutorialScreen::TOP_BAR) << part.y;
            for (const auto& cell : cells) EXPECT_FALSE(overlaps(part, cell)) << cell.x << "," << cell.y;
        }
        // Height minus BOTTOM_INSET is the layout's usual place. The upright case must differ from
        // it and the landscape case must equal it, so a companion that moves without need fails
        // too.
        EXPECT_EQ(layout.y() != c.height - TutorialScreen::BOTTOM_INSET, c.moved) << layout.y();
        // The game is disposed of while this pass's run still exists; the next pass then creates a
        // run with the other window size.
        Zarrow::i().dispose();
    }
}

// Each booster chain's select step points at its own button on the booster bar, in either orientation.
struct BoosterArrowCase {
    int32_t level;
    const char* intro;
    const char* select;
    // Points at one of the BoosterType constants and does not own it; the test dereferences it
    // without a null check.
    const BoosterType* booster;
    int32_t width, height;
    // Null means that no picture is compared and the case rests on the geometric checks.
    const char* golden;
};
// GoogleTest finds this by its name and uses it to print the parameter, for example
// "hammerTutorial_select 640x1136", where it would otherwise dump the struct's bytes.
void PrintTo(const BoosterArrowCase& c, std::ostream* os) { *os << c.select << " " << c.width << "x" << c.height; }

class BoosterArrows : public LevelTutorialsTest, public ::testing::WithParamInterface<BoosterArrowCase> {};

TEST_P(BoosterArrows, TheSelectArrowPointsAtItsBoosterButton) {
    const BoosterArrowCase& c = GetParam();
    OffscreenRun run(c.width, c.height);
    startLevel(run, c.level);
    ASSERT_TRUE(run.runUntil([&] { return showing(c.intro); }, 10));
    run.runFor(0.9);
    // The tap is a fraction of the window so that it falls inside both shapes: about (909, 288) in
    // 1136x640 and (512, 511) in 640x1136.
    run.stage().touch(0, platform::TouchPhase::Began, c.width * 0.8, c.height * 0.45);
    run.stage().touch(0, platform::TouchPhase::Ended, c.width * 0.8, c.height * 0.45);
    ASSERT_TRUE(run.runUntil([&] { return showing(c.select); }, 4));
    run.runFor(0.8);
    HudView& hud = Zarrow::i().zarrowLevel()->view()->gui()->hud();
    // The two orientations have separate panels, and measuring the button on the other one would
    // compare the arrow with the wrong place.
    BoostersPanel* panel = c.width > c.height ? hud.boostersPanelLandscape() : hud.boostersPanelPortrait();
    ASSERT_NE(panel, nullptr);
    BoosterWidget* widget = panel->widget(*c.booster);
    ASSERT_NE(widget, nullptr);
    const platform::Rectangle button = widget->icon()->getBounds(nullptr);
    const auto& arrows = tutorials().displayed()->highlights().arrows();
    // Exactly one arrow is required before front() is read, which also rules out a stray second
    // arrow.
    ASSERT_EQ(arrows.size(), 1u);
    const auto& arrow = arrows.front();
    const platform::Rectangle body = arrow.image->getBounds(nullptr);
    const platform::Point centre{body.x + body.width / 2, body.y + body.height / 2};
    // Walks from the arrow's centre along its direction in steps of 2, up to 160, and keeps the
    // first step that lands in the button. With direction (1, 0) and a button starting 31 to the
    // right, the step at 30 misses and reach becomes 32. It stays -1 when no step hits.
    double reach = -1;
    for (double t = 0; t <= 160 && reach < 0; t += 2)
        if (button.contains(centre.x + t * arrow.direction.x, centre.y + t * arrow.direction.y)) reach = t;
    EXPECT_GE(reach, 0) << c.select << " points past its button from (" << centre.x << ", " << centre.y << ")";
    // Only the button's centre has to stay uncovered; the arrow's box may overlap its edge.
    EXPECT_FALSE(body.contains(button.x + button.width / 2, button.y + button.height / 2)) << "it covers the button";
    if (c.golden) expectMatchesAppGolden(run.render(), c.golden);
}

INSTANTIATE_TEST_SUITE_P(
    EachChain, BoosterArrows,
    ::testing::Values(
        BoosterArrowCase{5, "hammerTutorial", "hammerTutorial_select", &BoosterType::HAMMER, 1136, 640,
                         "level_tutorial_hammer_select"},
        BoosterArrowCase{5, "hammerTutorial", "hammerTutorial_select", &BoosterType::HAMMER, 640, 1136,
                         "level_tutorial_hammer_select_portrait"},
        BoosterArrowCase{8, "movesExtensionTutorial", "movesExtensionTutorial_select", &BoosterType::MOVES_POWERUP,
                         1136, 640, nullptr},
        BoosterArrowCase{8, "movesExtensionTutorial", "movesExtensionTutorial_select", &BoosterType::MOVES_POWERUP,
                         640, 1136, nullptr},
        BoosterArrowCase{12, "pavinaTutorial", "pavinaTutorial_select", &BoosterType::PAVINA_MACHINE, 1136, 640,
                         nullptr},
        BoosterArrowCase{12, "pavinaTutorial", "pavinaTutorial_select", &BoosterType::PAVINA_MACHINE, 640, 1136,
                         nullptr}),
    [](const auto& info) {
        // The same select id occurs once per window, so the orientation and width keep the test
        // names unique, as GoogleTest requires: "hammerTutorial_select_landscape1136", for
        // example.
        return std::string(info.param.select) + (info.param.width > info.param.height ? "_landscape" : "_portrait") +
               std::to_string(info.param.width);
    });

// Every shipped lesson's companion, with its bubble, stands clear of what the lesson shows, as the running level
// shows it: the cells of its mask, its arrows (on the board or on the screen), its highlights, and the goal pieces
// in the window that it speaks of, in either window.
class CompanionClear : public LevelTutorialsTest, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

TEST_P(CompanionClear, ItCoversNoCellArrowOrGoalOfItsLesson) {
    const auto [width, height] = GetParam();
    const std::filesystem::path content = buildDirectory() / "contentAndroid" / "v1.65";
    const platform::XmlDocument doc = platform::XmlDocument::parse(
        ShippedArt::readFile(content / "progress" / "Books" / "Vellumar" / "tutorial.xml"), "tutorial.xml");
    // The lessons of each level, in the book's order; those whose companion stands where a piece put it are not
    // placed by the book.
    std::map<int32_t, std::vector<std::string>> lessons;
    for (const platform::XmlElement& t : doc.root().children("tutorial")) {
        // Text that holds no number becomes 0 in atoi, and the level >= 1 test below then drops
        // the lesson.
        const int32_t level = std::atoi(t.attribute("level").c_str());
        const std::string position = t.attribute("skitterbyPosition");
        if (level >= 1 && position.find('$') == std::string::npos && position.find("none") == std::string::npos)
            lessons[level].push_back(t.attribute("id"));
    }
    // Guards against a book that parses but yields hardly any lessons, which would leave the loops
    // below with little to check.
    ASSERT_GT(lessons.size(), 5u);
    // The goal pieces a lesson's words are about.
    const std::map<std::string, LevelGoals::Kind> speaksOf = {
        {"minimapTutorialSecond", LevelGoals::Kind::Prize}, {"timeTutorial", LevelGoals::Kind::Prize},
        {"petsTutorial", LevelGoals::Kind::Pet},          {"potionsTutorial", LevelGoals::Kind::Potion},
        {"chestTutorial", LevelGoals::Kind::Chest},        {"pipesTutorial", LevelGoals::Kind::PipesSource}};
    int32_t checked = 0;
    // Formats a rectangle for the failure messages; the casts cut off fractions, so 12.7 is
    // printed as 12, while the comparisons use the full values.
    auto box = [](const platform::Rectangle& r) {
        return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.width)) +
               " x " + std::to_string(int(r.height)) + ")";
    };
    for (const auto& [level, ids] : lessons) {
        OffscreenRun run(width, height);
        // None shows by itself: each is shown in turn over the level as it runs.
        startLevel(run, level, true);
        // Waiting for play lets the start sequence, with its own level map, finish before lessons
        // are laid over the level.
        ASSERT_TRUE(run.runUntil([] { return controller().controllerActive(); }, 15));
        char name[32];
        // The number is padded to two digits, so level 5 reads level05.bel and level 12 reads
        // level12.bel.
        std::snprintf(name, sizeof name, "level%02d.bel", level);
        const std::string bytes = ShippedArt::readFile(content / "progress" / "Books" / "Vellumar" / "levels" / name);
        const BinaryLevelData data(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        platform::Container& board = Layers::current()->board();
        const platform::Rectangle window(0, 0, width, height);
        // The conversion happens at each call, so a cell is measured where the board stands at
        // that moment, not where it stood when the level loaded.
        auto cellOnStage = [&](const GridPoint& c) {
            const platform::Point a = board.localToGlobal({c.x * Camera::TILE_WIDTH - 44.0, c.y * Camera::TILE_HEIGHT - 44.0});
            return platform::Rectangle(a.x, a.y, Camera::TILE_WIDTH, Camera::TILE_HEIGHT);
        };
        for (const std::string& id : ids) {
            std::shared_ptr<Tutorial> lesson;
            for (const auto& t : tutorials().tutorials())
                if (t->id() == id) lesson = t;
            ASSERT_TRUE(lesson) << id;
            // The lesson was marked as seen, so it is queued by hand here; waiting for isOpened
            // and a little longer lets its parts be measured after the opening.
            tutorials().queueTutorial(lesson, nullptr);
            ASSERT_TRUE(run.runUntil([&] { return lesson->isOpened(); }, 3)) << id;
            run.runFor(0.4);
            std::vector<std::pair<std::string, platform::Rectangle>> shown;
            for (const platform::XmlElement& allowed : lesson->element().child("mask").children())
                shown.push_back({"its cell " + allowed.attribute("x") + "," + allowed.attribute("y"),
                                 cellOnStage({std::atoi(allowed.attribute("x").c_str()), std::atoi(allowed.attribute("y").c_str())})});
            for (const auto& arrow : lesson->highlights().arrows())
                shown.push_back({"its arrow", arrow.image->getBounds(nullptr)});
            for (const auto& highlight : lesson->highlights().highlights())
                shown.push_back({"its highlight", highlight.clip->getBounds(nullptr)});
            // Lessons without an entry in the table find no topic, and the loop then skips all
            // goals for them.
            const auto topic = speaksOf.find(id);
            for (const LevelGoals::Goal& goal : LevelGoals::of(data)) {
                if (topic == speaksOf.end() || goal.kind != topic->second) continue;
                // The goal's cells in the window, as one block.
                platform::Rectangle block;
                // The block grows into the bounding box of the visible cells, so gaps count as
                // covered: an L-shaped goal includes its empty corner. A goal with no cell in the
                // window leaves the block empty and adds nothing.
                for (const GridPoint& cell : goal.cells)
                    if (const platform::Rectangle r = cellOnStage(cell); overlaps(r, window))
                        block = block.isEmpty() ? r : block.united(r);
                if (!block.isEmpty())
                    shown.push_back({goal.what + " at " + std::to_string(goal.cells[0].x) + "," + std::to_string(goal.cells[0].y), block});
            }
            const platform::Container& layout = *lesson->screen()->layout();
            // Parts are compared one by one, so a cell showing between the companion and its
            // bubble is not reported as covered.
            for (int32_t i = 0; i < layout.numChildren(); ++i) {
                const auto part = layout.getChildAt(i);
                const platform::Rectangle r = part->getBounds(nullptr);
                for (const auto& [what, where] : shown) {
                    ++checked;
                    EXPECT_FALSE(overlaps(r, where)) << id << " (level " << level << "): the companion's " << part->name()
                                                     << " " << box(r) << " covers " << what << " " << box(where);
                }
            }
            lesson->hide(false);
            // Both conditions matter: the lesson has to be hidden and the manager free again
            // before the next one is queued, or two lessons could meet on screen.
            ASSERT_TRUE(run.runUntil([&] { return lesson->stage() == Tutorial::Stage::Hidden && !tutorials().displayingTutorial(); }, 3))
                << id;
        }
        Zarrow::i().dispose();
    }
    // Proves that comparisons really took place; with empty layouts or nothing collected, the
    // checks above would pass unseen.
    EXPECT_GT(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, CompanionClear,
                         ::testing::Values(std::pair<int32_t, int32_t>{1136, 640}, std::pair<int32_t, int32_t>{640, 1136}),
                         [](const auto& info) { return info.param.first > info.param.second ? "landscape" : "upright"; });

} // namespace
} // namespace zarrow::test
