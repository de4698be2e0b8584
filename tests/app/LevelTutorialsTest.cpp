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
#include "gameplay/core/util/BinaryLevelData.h"
#include "level/ShippedArt.h"
#include "platform/display/Container.h"
#include "platform/object/XmlElement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarrow::test {
namespace {

class LevelTutorialsTest : public AppFixture {
protected:
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }
    void startLevel(OffscreenRun& run, int32_t index) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        bool progress = false;
        Zarrow::i().resetProgressFile([&] { progress = true; });
        ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(index));
        Zarrow::i().playLevel(index);
        ASSERT_TRUE(run.runUntil([] { return Zarrow::i().zarrowLevel() && Zarrow::i().zarrowLevel()->alive(); }, 10));
    }
    static TutorialManager& tutorials() { return *Zarrow::i().zarrowLevel()->view()->tutorials(); }
    static ControllerManager& controller() { return *Zarrow::i().zarrowLevel()->controller(); }
    static bool showing(const std::string& id) {
        TutorialManager& t = tutorials();
        return t.displayingTutorial() && t.id() == id && t.displayed()->isOpened();
    }
    static void tapAnywhere(OffscreenRun& run) {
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
    EXPECT_TRUE(controller().controllerActive());
    const auto& mask = controller().userInputProcessor().inputMask();
    ASSERT_TRUE(mask.has_value());
    EXPECT_EQ(mask->size(), 2u);
    EXPECT_EQ(tutorials().displayed()->highlights().arrows().size(), 2u);
    run.runFor(0.8);
    expectMatchesAppGolden(run.render(), "level_tutorial_swap");
    controller().executeSwap(3, 3, 3, 4);
    ASSERT_TRUE(run.runUntil([] { return tutorials().find("swapTutorial")->stage() == Tutorial::Stage::Hidden; }, 4))
        << "the match hides it";
    EXPECT_FALSE(controller().userInputProcessor().inputMask().has_value());
    EXPECT_EQ(controller().loseCondition()->getCount(), 1);
    ASSERT_TRUE(run.runUntil([] { return showing("flowTutorial"); }, 20)) << "the flow reaches the third column";
}

// Each booster chain's select step points at its own button on the booster bar, in either orientation.
struct BoosterArrowCase {
    int32_t level;
    const char* intro;
    const char* select;
    const BoosterType* booster;
    int32_t width, height;
    const char* golden;
};
void PrintTo(const BoosterArrowCase& c, std::ostream* os) { *os << c.select << " " << c.width << "x" << c.height; }

class BoosterArrows : public LevelTutorialsTest, public ::testing::WithParamInterface<BoosterArrowCase> {};

TEST_P(BoosterArrows, TheSelectArrowPointsAtItsBoosterButton) {
    const BoosterArrowCase& c = GetParam();
    OffscreenRun run(c.width, c.height);
    startLevel(run, c.level);
    ASSERT_TRUE(run.runUntil([&] { return showing(c.intro); }, 10));
    run.runFor(0.9);
    run.stage().touch(0, platform::TouchPhase::Began, c.width * 0.8, c.height * 0.45);
    run.stage().touch(0, platform::TouchPhase::Ended, c.width * 0.8, c.height * 0.45);
    ASSERT_TRUE(run.runUntil([&] { return showing(c.select); }, 4));
    run.runFor(0.8);
    HudView& hud = Zarrow::i().zarrowLevel()->view()->gui()->hud();
    BoostersPanel* panel = c.width > c.height ? hud.boostersPanelLandscape() : hud.boostersPanelPortrait();
    ASSERT_NE(panel, nullptr);
    BoosterWidget* widget = panel->widget(*c.booster);
    ASSERT_NE(widget, nullptr);
    const platform::Rectangle button = widget->icon()->getBounds(nullptr);
    const auto& arrows = tutorials().displayed()->highlights().arrows();
    ASSERT_EQ(arrows.size(), 1u);
    const auto& arrow = arrows.front();
    const platform::Rectangle body = arrow.image->getBounds(nullptr);
    const platform::Point centre{body.x + body.width / 2, body.y + body.height / 2};
    double reach = -1;
    for (double t = 0; t <= 160 && reach < 0; t += 2)
        if (button.contains(centre.x + t * arrow.direction.x, centre.y + t * arrow.direction.y)) reach = t;
    EXPECT_GE(reach, 0) << c.select << " points past its button from (" << centre.x << ", " << centre.y << ")";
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
        return std::string(info.param.select) + (info.param.width > info.param.height ? "_landscape" : "_portrait") +
               std::to_string(info.param.width);
    });

// Every shipped lesson's companion, with its bubble, stands clear of what the lesson shows: the cells of its mask and
// its arrows on the board (the board as the level's camera starts) and its arrows on the screen, in either window.
class CompanionClear : public LevelTutorialsTest, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

TEST_P(CompanionClear, ItCoversNoCellOrArrowOfItsLesson) {
    const auto [width, height] = GetParam();
    OffscreenRun run(width, height);
    startLevel(run, 1);
    const std::filesystem::path content = buildDirectory() / "contentAndroid" / "v1.65";
    const platform::XmlDocument doc = platform::XmlDocument::parse(
        ShippedArt::readFile(content / "progress" / "Books" / "Vellumar" / "tutorial.xml"), "tutorial.xml");
    auto number = [](const std::string& text, double& out) {
        if (text.empty() || text.find('$') != std::string::npos) return false;
        char* end = nullptr;
        out = std::strtod(text.c_str(), &end);
        return *end == 0;
    };
    int32_t checked = 0;
    for (const platform::XmlElement& t : doc.root().children("tutorial")) {
        double level = 0;
        const std::string position = t.attribute("skitterbyPosition");
        if (!number(t.attribute("level"), level) || level < 1 || position.find("none") != std::string::npos ||
            position.find('$') != std::string::npos)
            continue;
        TutorialScreen screen(position.find("Right") != std::string::npos ? Tutorial::RIGHT : Tutorial::LEFT,
                              position.find("lower") != std::string::npos ? Tutorial::BOTTOM : Tutorial::TOP);
        // The bubble and the companion, each where it stands on the stage (the layout between them is clear).
        const platform::Container& l = *screen.layout();
        std::vector<platform::Rectangle> parts;
        for (int32_t i = 0; i < l.numChildren(); ++i) {
            platform::Rectangle r = l.getChildAt(i)->getBounds(&l);
            r.x += l.x() - l.pivotX();
            r.y += l.y() - l.pivotY();
            parts.push_back(r);
        }
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.bel", int(level));
        const std::string bytes = ShippedArt::readFile(content / "progress" / "Books" / "Vellumar" / "levels" / name);
        const BinaryLevelData data(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        const BinaryTileData& start = data.waypoints().front();
        const double boardX = Camera::nearest(width / 2.0 - OGMO::translateX(start.x()));
        const double boardY = Camera::nearest(height / 2.0 - OGMO::translateY(start.y()));
        std::vector<std::pair<std::string, platform::Rectangle>> shown;
        auto cell = [&](const platform::XmlElement& e, const char* x, const char* y) {
            double cx = 0, cy = 0;
            if (number(e.attribute(x), cx) && number(e.attribute(y), cy))
                shown.push_back({"cell " + e.attribute(x) + "," + e.attribute(y),
                                 {boardX + cx * Camera::TILE_WIDTH - 44, boardY + cy * Camera::TILE_HEIGHT - 44, 88, 88}});
        };
        // An arrow's picture is about 60 px long and 30 px across, along its rotation.
        auto onScreen = [&](const platform::XmlElement& e) {
            double sx = 0, sy = 0;
            if (!number(e.attribute("screenX"), sx) || !number(e.attribute("screenY"), sy)) return;
            const bool upright = std::fmod(std::abs(e.attributeNumber("rotation")), 180) == 90;
            const double along = 30, across = 15;
            shown.push_back({"arrow at " + e.attribute("screenX") + "," + e.attribute("screenY"),
                             upright ? platform::Rectangle{sx - across, sy - along, 2 * across, 2 * along}
                                     : platform::Rectangle{sx - along, sy - across, 2 * along, 2 * across}});
        };
        for (const platform::XmlElement& allowed : t.child("mask").children()) cell(allowed, "x", "y");
        for (const platform::XmlElement& arrow : t.children("arrow")) {
            cell(arrow, "gridX", "gridY");
            onScreen(arrow);
        }
        for (const platform::XmlElement& abstract : t.children("abstractArrow")) {
            // The entry made for the screen shape nearest this one.
            const platform::XmlElement* best = nullptr;
            double bestGap = 1e9;
            std::vector<platform::XmlElement> entries = abstract.children("concreteArrow");
            for (const platform::XmlElement& e : entries) {
                const double gap = std::abs(e.attributeNumber("resolutionX") / e.attributeNumber("resolutionY", 1) -
                                            double(width) / height);
                if (gap < bestGap) bestGap = gap, best = &e;
            }
            if (best) onScreen(*best);
        }
        for (const auto& [what, rect] : shown) {
            ++checked;
            for (const platform::Rectangle& part : parts)
                EXPECT_TRUE(part.intersection(rect).isEmpty())
                    << t.attribute("id") << " (level " << level << "): the companion covers its " << what;
        }
    }
    EXPECT_GT(checked, 5);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, CompanionClear,
                         ::testing::Values(std::pair<int32_t, int32_t>{1136, 640}, std::pair<int32_t, int32_t>{640, 1136}),
                         [](const auto& info) { return info.param.first > info.param.second ? "landscape" : "upright"; });

} // namespace
} // namespace zarrow::test
