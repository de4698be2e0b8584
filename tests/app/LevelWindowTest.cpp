// The game in a real window (a virtual X server in CI): a mouse drag from one piece to its neighbour, sent by
// xdotool, swaps the two in the level's model, and the window shows what the software renderer draws.
#include "support/AppFixture.h"
#include "support/SystemLibraryLeaksIgnored.h"
#include "support/TutorialsSeen.h"

#include "Main.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/UI/HUD/ExitToMapView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "ui/DualScreenHelper.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"
#include "level/LevelRunner.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/RenderList.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/SdlWindow.h"
#include "platform/display/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zarrow::test {
namespace {

// Each test's window has its own title, so that xdotool finds this process's window.
const std::string TITLE = "zarrow level window test " + std::to_string(getpid());

// The mouse pointer belongs to the whole X display: test programs run side by side take turns at it.
class DisplayTurn {
public:
    DisplayTurn() {
        const char* display = std::getenv("DISPLAY");
        std::string name = std::string("/tmp/zarrow-window-test") + (display ? display : "") + ".lock";
        for (char& c : name) if (c == ':') c = '_';
        m_fd = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0) flock(m_fd, LOCK_EX);
    }
    ~DisplayTurn() {
        if (m_fd >= 0) close(m_fd);
    }
    DisplayTurn(const DisplayTurn&) = delete;
    DisplayTurn& operator=(const DisplayTurn&) = delete;

private:
    int m_fd = -1;
};

std::string output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[128];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Share of the pixels of `shown` that no pixel of `expected` within `reach` pixels matches (every channel within
// `far`). Without a GPU the window draws with SDL's own renderer, which rounds a scaled image to whole pixels and
// samples its nearest texel, past the edge of an atlas region too: outlines move by a pixel or two and a border
// piece's edge may take its neighbour's texels, while a wrong piece (over 1 % of the frame), layer or position still
// shows.
double unmatchedShare(const platform::Bitmap& shown, const platform::Bitmap& expected, int32_t reach, int32_t far) {
    auto close = [far](uint32_t p, uint32_t q) {
        p = platform::Bitmap::unpremultiply(p);
        q = platform::Bitmap::unpremultiply(q);
        for (int s = 0; s < 32; s += 8) {
            if (std::abs(int32_t((p >> s) & 0xff) - int32_t((q >> s) & 0xff)) > far) return false;
        }
        return true;
    };
    size_t unmatched = 0;
    for (int32_t y = 0; y < shown.height(); ++y) {
        for (int32_t x = 0; x < shown.width(); ++x) {
            bool matched = y < expected.height() && x < expected.width() && close(shown.row(y)[x], expected.row(y)[x]);
            for (int32_t dy = -reach; dy <= reach && !matched; ++dy) {
                const int32_t ey = y + dy;
                if (ey < 0 || ey >= expected.height()) continue;
                for (int32_t dx = -reach; dx <= reach && !matched; ++dx) {
                    const int32_t ex = x + dx;
                    if (ex >= 0 && ex < expected.width()) matched = close(shown.row(y)[x], expected.row(ey)[ex]);
                }
            }
            if (!matched) ++unmatched;
        }
    }
    return double(unmatched) / (double(shown.width()) * shown.height());
}

// Legal swaps a player can reach with the mouse: the HUD's top bar covers the board's first row.
std::vector<RunnerSwap> reachableSwaps(ZarrowLevel& level) {
    platform::DisplayEngine& engine = *platform::DisplayEngine::current();
    const platform::Rectangle topBar =
        LayoutParts::find(level.view()->gui()->hud().ui().get(), "topBar")->getBounds(engine.stage().get());
    const platform::Container& boardLayer = level.view()->layers()->board();
    std::vector<RunnerSwap> out;
    for (const CandidateSwap& c : LevelRunner::legalSwaps(level.model()->board(), level.controller()->userInputProcessor())) {
        const double top = boardLayer.y() + std::min(c.swap.y1, c.swap.y2) * Camera::TILE_HEIGHT;
        if (top - Camera::TILE_HEIGHT / 4 > topBar.y + topBar.height) out.push_back(c.swap);
    }
    return out;
}

class LevelWindowTest : public AppFixture {
protected:
    // Real frames: the window's events, the game's frame and the window's drawing.
    void pump(platform::SdlWindow& window, int frames) {
        for (int i = 0; i < frames; ++i) {
            window.pollEvents();
            Main::frame(window.nativeStage(), 1.0 / 60);
            window.renderFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
    }
    // At least cap frames, and on a loaded machine at least a minute: screens load on threads in real time.
    bool pumpUntil(platform::SdlWindow& window, const std::function<bool()>& done, int cap) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < cap || std::chrono::steady_clock::now() - start < std::chrono::seconds(60); ++i) {
            if (done()) return true;
            pump(window, 1);
        }
        return done();
    }
    // From the map on a fresh progress, as a player who has seen the tutorials, to the level's first frame.
    void openLevel(platform::SdlWindow& window, int32_t number) {
        Zarrow& z = Zarrow::i();
        ASSERT_TRUE(pumpUntil(window, [&] {
            return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
        }, 900));
        bool read = false;
        z.resetProgressFile([&] { read = true; });
        ASSERT_TRUE(pumpUntil(window, [&] { return read; }, 300));
        markShippedTutorialsShown(buildDirectory());
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(number));
        z.playLevel(number);
        ASSERT_TRUE(pumpUntil(window, [&] { return z.zarrowLevel() && z.zarrowLevel()->alive(); }, 900));
    }

    // The pointer of the X display, over this test's window.
    void aim(platform::SdlWindow& window) {
        m_window = &window;
        m_id = output(std::string("xdotool search --name '^") + TITLE + "$' | head -1");
        ASSERT_FALSE(m_id.empty());
    }
    // A stage point in the window's pixels.
    static std::string at(double sx, double sy) {
        platform::DisplayEngine& engine = *platform::DisplayEngine::current();
        const platform::Rectangle port = engine.viewPort();
        const double scale = port.width / engine.stage()->stageWidth();
        return std::to_string(static_cast<int>(port.x + sx * scale)) + " " +
               std::to_string(static_cast<int>(port.y + sy * scale));
    }
    // The display is shared with the other window tests that run meanwhile: this window is raised first, so that
    // the press goes to it and not to another test's window opened under the pointer.
    void moveTo(const std::string& point, int frames) {
        ASSERT_EQ(std::system(("xdotool windowraise " + m_id + " mousemove --window " + m_id + " " + point).c_str()), 0);
        pump(*m_window, frames);
    }
    void button(const char* action, int frames) {
        ASSERT_EQ(std::system((std::string("xdotool ") + action + " 1").c_str()), 0);
        pump(*m_window, frames);
    }
    // The pointer pressed on one cell's centre and let go on its neighbour's.
    void drag(ZarrowLevel& level, const RunnerSwap& swap, int frames) {
        const platform::Container& board = level.view()->layers()->board();
        auto cell = [&](int32_t x, int32_t y) {
            return at(board.x() + x * Camera::TILE_WIDTH, board.y() + y * Camera::TILE_HEIGHT);
        };
        moveTo(cell(swap.x1, swap.y1), frames);
        button("mousedown", frames);
        moveTo(cell(swap.x2, swap.y2), frames);
        button("mouseup", 0);
    }
    void clickAt(const platform::DisplayObject& object) {
        const platform::Rectangle r = object.getBounds(platform::DisplayEngine::current()->stage().get());
        moveTo(at(r.x + r.width / 2, r.y + r.height / 2), 4);
        button("mousedown", 4);
        button("mouseup", 4);
    }
    void key(const char* name) {
        ASSERT_EQ(std::system(("xdotool key --window " + m_id + " " + name).c_str()), 0);
    }

    // Level 1's stars and the lives as the game's account holds them.
    struct Account {
        int32_t stars = -1;
        int32_t lives = -1;
    };
    Account account(platform::SdlWindow& window) {
        Account out;
        LogicFacade& facade = *Zarrow::i().playerIO();
        bool levels = false;
        facade.getLevelsData("Vellumar", [&](const std::vector<LevelSummaryVO>& l) {
            out.stars = l.empty() ? 0 : l[0].stars();
            levels = true;
        });
        facade.getStats("Vellumar", [&](const StatsVO& stats) { out.lives = stats.hearts(); }, LogicOptions{});
        EXPECT_TRUE(pumpUntil(window, [&] { return levels && out.lives >= 0; }, 600));
        return out;
    }

private:
    platform::SdlWindow* m_window = nullptr;
    std::string m_id;
};

TEST_F(LevelWindowTest, AMouseDragSwapsTwoPiecesAndTheWindowShowsTheSoftwareFrame) {
    if (!platform::SdlWindow::displayAvailable()) GTEST_SKIP() << "no display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    DisplayTurn turn;
    SystemLibraryLeaksIgnored pause;
    std::unique_ptr<platform::SdlWindow> window;
    try {
        window = std::make_unique<platform::SdlWindow>(TITLE, 1136, 640);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    {
        Main main(window->nativeStage(), [] {});
        Zarrow& z = Zarrow::i();
        openLevel(*window, 7);
        if (HasFatalFailure()) return;
        ZarrowLevel& level = *z.zarrowLevel();
        ControllerManager& controller = *level.controller();
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest(); }, 900));

        const std::vector<RunnerSwap> swaps = reachableSwaps(level);
        ASSERT_FALSE(swaps.empty());
        const RunnerSwap swap = swaps.front();
        GameBoard& board = level.model()->board();
        const int32_t pieceA = board.tile(swap.x1, swap.y1)->piece()->id();
        aim(*window);
        if (HasFatalFailure()) return;
        drag(level, swap, 5);
        pump(*window, 20);

        // The swap was made: a move spent, and the first piece left its cell.
        EXPECT_EQ(controller.loseCondition()->getCount(), 1);
        const BoardPiece* now = board.tile(swap.x1, swap.y1)->piece();
        EXPECT_TRUE(!now || now->id() != pieceA);

        // At rest again, the window's picture is the software renderer's of the same draws.
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest() && level.view()->noPieceAnimated(); }, 900));
        platform::DisplayEngine& engine = *platform::DisplayEngine::current();
        platform::RenderList list;
        engine.buildFrame(list);
        window->renderer().render(list);
        const platform::Bitmap shown = window->renderer().readPixels();
        window->renderer().present();
        platform::SoftwareRenderer software;
        software.render(list);
        ASSERT_EQ(shown.width(), software.picture().width());
        ASSERT_EQ(shown.height(), software.picture().height());
        EXPECT_LT(unmatchedShare(shown, software.picture(), 2, 40), 0.001);
        // The board's layers and the HUD, whose pictures and texts alternate between the pack and the font page,
        // and the region's four pictures of the top bar, each a picture of its own.
        EXPECT_LE(list.batches().size(), 24u);
        Zarrow::i().dispose();
    }
}

// Level 1 by the mouse alone: the level map from the HUD's button and closed by its cross, Escape asking to leave
// and answered No with a click, its first moves by drags; then drags to the win, Escape pressed through the won
// level's end without a question or a life spent, the count-up and the prize's flight to the win screen, whose
// Continue leads back to the map.
TEST_F(LevelWindowTest, LevelOnePlayedByMouseEventsToItsWinAndBackToTheMap) {
    if (!platform::SdlWindow::displayAvailable()) GTEST_SKIP() << "no display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    DisplayTurn turn;
    SystemLibraryLeaksIgnored pause;
    std::unique_ptr<platform::SdlWindow> window;
    try {
        window = std::make_unique<platform::SdlWindow>(TITLE, 1136, 640);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    {
        Main main(window->nativeStage(), [] {});
        Zarrow& z = Zarrow::i();
        openLevel(*window, 1);
        if (HasFatalFailure()) return;
        ZarrowLevel& level = *z.zarrowLevel();
        ControllerManager& controller = *level.controller();
        aim(*window);
        if (HasFatalFailure()) return;
        // Every drag made on a board at rest is taken, whatever the machine's speed: the waits count frames.
        auto playMove = [&](int32_t move) {
            ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest() || controller.gameFinished(); }, 3000));
            if (controller.gameFinished()) return;
            const std::vector<RunnerSwap> swaps = reachableSwaps(level);
            ASSERT_FALSE(swaps.empty()) << "a board at rest without a swap has been reshuffled";
            const RunnerSwap swap = swaps.front();
            drag(level, swap, 4);
            pumpUntil(*window, [&] { return controller.loseCondition()->getCount() >= move; }, 120);
            ASSERT_EQ(controller.loseCondition()->getCount(), move)
                << "swap " << swap.x1 << "," << swap.y1 << " to " << swap.x2 << "," << swap.y2;
        };
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest(); }, 3000));
        HudView& hud = level.view()->gui()->hud();
        MinimapScreen& map = *level.view()->minimapScreen();
        clickAt(*LayoutParts::find(hud.ui().get(), "minimap.mapBtn"));
        ASSERT_TRUE(pumpUntil(*window, [&] { return map.open() && map.layout()->alpha() >= 1; }, 600));
        clickAt(*LayoutParts::find(map.layout().get(), "xBtn"));
        ASSERT_TRUE(pumpUntil(*window, [&] { return !map.open(); }, 600));

        key("Escape");
        ExitToMapView* exit = nullptr;
        ASSERT_TRUE(pumpUntil(*window, [&] {
            exit = level.view()->gui()->exitPopup();
            return exit && exit->layout() && exit->layout()->alpha() >= 1;
        }, 600));
        clickAt(*exit->helper()->get("noBtn", 1));
        ASSERT_TRUE(pumpUntil(*window, [&] { return exit->disposed(); }, 600));
        EXPECT_EQ(z.displayState(), Zarrow::DISPLAYING_LEVEL) << "No keeps the level";

        for (int32_t move = 1; move <= 2; ++move) {
            playMove(move);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest() || controller.gameFinished(); }, 3000));
        EXPECT_GT(level.model()->scoreManager().totalScore(), 0);
        EXPECT_NE(LayoutParts::text(hud.ui().get(), "topBar.score_label.scoreText_efct"), "0") << "the HUD shows the score";

        for (int32_t move = 3; !controller.gameFinished(); ++move) {
            ASSERT_LT(move, 60) << "level 1 ends within its moves";
            playMove(move);
            if (HasFatalFailure()) return;
        }
        EndGameVisualizer& end = *level.view()->endGamevisualizer();
        WinLevelView& win = *end.winLevelView();
        // Escape while the won level's end plays (the count-up, the banner, the prize's flight) leaves nothing to
        // abandon: no "Exit Level?", no life spent.
        auto noExitPopup = [&] {
            ExitToMapView* popup = level.view()->gui()->exitPopup();
            return !popup || popup->disposed();
        };
        const Account before = account(*window);
        for (int32_t press = 0; press < 3; ++press) {
            key("Escape");
            pump(*window, 40);
            EXPECT_TRUE(noExitPopup()) << "Escape " << press << " during the won level's end";
        }
        ASSERT_TRUE(pumpUntil(*window, [&] { return win.built(); }, 3000)) << "won, and the win screen shows";
        key("Escape");
        pump(*window, 10);
        EXPECT_TRUE(noExitPopup()) << "Escape during the prize's flight";
        ASSERT_TRUE(pumpUntil(*window, [&] { return end.visualPriceManager()->landed(); }, 3000))
            << "after the count-up the prize flies to it";
        EXPECT_EQ(win.ui()->alpha(), 1);
        const Account after = account(*window);
        EXPECT_GE(after.stars, 1) << "the account holds the win";
        EXPECT_EQ(after.lives, before.lives) << "and every life";
        clickAt(*win.helper()->get("BackToMapBtn"));
        ASSERT_TRUE(pumpUntil(*window, [&] {
            return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
        }, 3000)) << "Continue leads to the map";
        Zarrow::i().dispose();
    }
}

} // namespace
} // namespace zarrow::test
