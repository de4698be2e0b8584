// The road through the first gate as a player takes it, in a child game process with its own zarrow-server beside
// it (as the game runs its embedded one), both killed (SIGKILL) at each step of it and started again over the same
// data folders: the first 18 levels won, the gate
// shown, its unlock screen, the companion's key, the open request, the gate open, level 19 started (open on the
// map, its start answered with a life). Whatever step
// the kill hits, the next start finds every won level, goes on from there, and ends with the gate open on both
// sides and level 19 playing.
#include "support/AppFixture.h"
#include "support/TutorialsSeen.h"
#include "server/ServerProcess.h"
#include "app/ChildRun.h"

#include "Main.h"
#include "OffscreenRun.h"
#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "logic/CurrentGateVO.h"
#include "logic/LevelSummaryVO.h"
#include "logic/StatsVO.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/FileSystem.h"
#include "platform/device/NativeDialogScripted.h"
#include "platform/device/Settings.h"
#include "platform/device/TempDataDirectory.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"
#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapLevel.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/UnlockGatesScreen.h"
#include "ui/MessagePopup.h"
#include "ui/UIFacade.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace zarrow::test {
namespace {

namespace fs = std::filesystem;

inline fs::path buildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

constexpr int32_t LAST_BEFORE_GATE = 18;
// The steps a child reports, in the order of the road; the last line is the child's account as it ends.
const std::string STEPS = "wgskroL";

class ChildGame {
public:
    ChildGame(const fs::path& data, const std::string& settings, int out) : m_out(out) {
        platform::ResetRegistry::resetAll();
        auto& files = platform::FileSystem::i();
        files.setAppDirectory(buildFolder());
        files.setCacheDirectory(data / "cache");
        platform::AudioDevice::install(std::make_unique<platform::SilentAudioDevice>());
        platform::NativeDialog::install(std::make_unique<platform::NativeDialogScripted>());
        platform::Settings::install(platform::Settings::parse(settings, [](const std::string&) { return std::nullopt; }));
        Main::openStores(data);
        markShippedTutorialsShown(buildFolder());
        // The start menu is behind this player.
        UIFacade::setShowPreMapMenu(true);
        m_run = std::make_unique<OffscreenRun>();
    }
    // Frames of the game with real time between them for the server's answers; false after `seconds` of real time.
    bool until(const std::function<bool()>& done, double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            m_run->runFor(OffscreenRun::FRAME);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    void report(char step) const { [[maybe_unused]] const ssize_t n = ::write(m_out, &step, 1); }
    [[noreturn]] void fail(const std::string& why) const {
        report('!');
        std::fprintf(stderr, "child: %s\n", why.c_str());
        ::_exit(2);
    }
    static OfflineLogicFacade& facade() { return dynamic_cast<OfflineLogicFacade&>(*Zarrow::i().playerIO()); }
    static MapScreen* map() {
        Zarrow& z = Zarrow::i();
        UIFacade* ui = z.uiFacade();
        if (z.displayState() != Zarrow::DISPLAYING_MAP || !ui || z.isLoadingScreen()) return nullptr;
        MapScreen* m = ui->mapScreen();
        return m && m->map() ? m : nullptr;
    }
    static GatesController* gates() {
        MapScreen* m = map();
        return m ? m->map()->levelsLayer()->gatesController() : nullptr;
    }
    static std::optional<GateSummaryValueObject> firstGate() {
        GatesController* g = gates();
        if (!g || !g->stats() || g->stats()->gatesData().empty()) return std::nullopt;
        return g->stats()->gatesData().front();
    }
    bool synchronised() {
        std::string outcome;
        facade().synchronizeData([&] { outcome = "ok"; }, [&] { outcome = "error"; });
        return until([&] { return !outcome.empty(); }) && outcome == "ok";
    }
    // Re-reads the stats from the server, as the map does after a gate has opened.
    bool statsRead() {
        GatesController* g = gates();
        if (!g) return false;
        bool done = false;
        LogicOptions options;
        options.forceOnline = true;
        g->updateStats([&] { done = true; }, options);
        return until([&] { return done; });
    }

    // The whole road from wherever the account stands.
    [[noreturn]] void play() {
        Zarrow& z = Zarrow::i();
        if (!until([] { return map() && facade().connected(); }, 30))
            fail(std::string("no connected map: map ") + (map() ? "up" : "down") + ", state " +
                 std::to_string(static_cast<int>(z.displayState())));
        bool read = false;
        z.resetProgressFile([&] { read = true; });
        if (!until([&] { return read; })) fail("no progress file");
        Account& account = facade().account();
        // Each level started (a life) and won (the life back), as played.
        for (int32_t level = static_cast<int32_t>(account.getLevels("Vellumar").size()) + 1; level <= LAST_BEFORE_GATE; ++level) {
            facade().startLevel("Vellumar", level, nullptr);
            facade().finishLevel("Vellumar", level, 1 + level % 3, 1000 + level, std::vector<double>(16, 1.0), nullptr);
        }
        if (!synchronised()) fail("the won levels did not synchronise");
        report('w');
        if (!statsRead()) fail("no stats");
        auto gate = firstGate();
        if (!gate) fail("no gate in the stats");
        report('g');
        if (!gate->open()) {
            if (gate->type() != GateSummaryValueObject::GATE_FREE) fail("not the free gate");
            gates()->onGateClicked(gate->id());
            if (!until([] { return UnlockGatesScreen::current() && UnlockGatesScreen::current()->gate(); }))
                fail("no unlock screen");
            report('s');
            UnlockGatesScreen& screen = *UnlockGatesScreen::current();
            if (!until([&] { return screen.gate()->isReadyToOpen(); })) fail("the companion brought no key");
            report('k');
            auto button = std::dynamic_pointer_cast<FrameButton>(screen.part("unlockGatesBtn"));
            if (!button) fail("no unlock button");
            platform::Event click(FrameButton::CLICK);
            button->dispatchEvent(click);
            report('r');
            if (!until([] { return !UnlockGatesScreen::isDisplaying(); })) fail("the gate did not open");
        }
        if (!until([] { auto g = firstGate(); return g && g->open(); })) fail("the gate is still closed on the map");
        report('o');
        // Level 19 is the current one, its button open, and Play's start takes a life for it.
        if (!until([] {
                MapScreen* m = map();
                MapLevel* next = m ? m->map()->levelsLayer()->getMapLevel(LAST_BEFORE_GATE + 1) : nullptr;
                return next && next->enabled() && Zarrow::i().currentLevel() == LAST_BEFORE_GATE + 1;
            }))
            fail("level 19 is not open on the map");
        std::optional<bool> started;
        facade().startLevel("Vellumar", LAST_BEFORE_GATE + 1, [&](bool ok) { started = ok; });
        if (!until([&] { return started.has_value(); }) || !*started) fail("level 19 does not start");
        report('L');
        // The account as this start ends it: its won levels with their stars, and the gate.
        std::string line;
        for (const auto& l : account.getLevels("Vellumar")) line += std::to_string(l["stars"].get<int32_t>());
        line += account.getGates("Vellumar").size() && account.getGates("Vellumar")[0]["opened"].get<bool>() ? " open" : " closed";
        line += "\n";
        [[maybe_unused]] const ssize_t n = ::write(m_out, line.data(), line.size());
        ::_exit(0);
    }

private:
    int m_out;
    std::unique_ptr<OffscreenRun> m_run;
};

// What the child game's run of this program is told: its data folders.
constexpr const char* CHILD_DATA = "ZARROW_GATE_CHILD_DATA";
constexpr const char* CHILD_SERVER_DATA = "ZARROW_GATE_CHILD_SERVER_DATA";

// A game over `data` with its own server over `serverData` beside it, as the game starts its embedded one: both in
// one process group, so that a kill takes both.
ChildRun start(const fs::path& data, const fs::path& serverData) {
    return ChildRun::start("GateRoadKillChild.DISABLED_PlaysTheRoad",
                           {{CHILD_DATA, data.string()}, {CHILD_SERVER_DATA, serverData.string()}});
}

// The child game's side of the road, run only by start() above.
TEST(GateRoadKillChild, DISABLED_PlaysTheRoad) {
    const char* data = std::getenv(CHILD_DATA);
    const char* serverData = std::getenv(CHILD_SERVER_DATA);
    // The server is no writer of the report: the parent sees its end when the game ends.
    const int out = ChildRun::reportPipe();
    if (!data || !serverData || out < 0) GTEST_SKIP() << "run by GateRoadKill";
    try {
        ServerProcess server({"--data", serverData, "--content", (buildFolder() / "contentAndroid").string(),
                              "--game-id", "zarrow-test"});
        const std::string settings = "GAME_ID=zarrow-test\nBACKEND_URL=" + server.backendUrl() + "\nROOM_URL=" +
                                     server.roomUrl() + "\nFILE_STORE_URL=" + server.fileStoreUrl() +
                                     "\nPING_URL=" + server.backendUrl() + "/ping\n";
        ChildGame(data, settings, out).play();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child: %s\n", e.what());
    }
    ::_exit(3);
}

TEST(GateRoadKill, AKillAtAnyStepOfTheRoadThroughTheFirstGateLosesNothing) {
    std::string expected;
    for (int32_t level = 1; level <= LAST_BEFORE_GATE; ++level) expected += std::to_string(1 + level % 3);
    expected += " open";

    for (const char step : STEPS.substr(0, STEPS.size() - 1)) {
        SCOPED_TRACE(std::string("killed after ") + step);
        TempDataDirectory data, serverData;
        ChildRun first = start(data.path(), serverData.path());
        ASSERT_GT(first.pid(), 0);
        const std::string road = first.readUntil(step);
        // The game and its server together, as a kill of the game takes its embedded server.
        first.kill();
        first.reap();
        ASSERT_FALSE(road.empty());
        ASSERT_EQ(road.back(), step) << road;

        ChildRun again = start(data.path(), serverData.path());
        const std::string rest = again.readUntil();
        const int status = again.reap();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << rest;
        EXPECT_NE(rest.find('L'), std::string::npos) << "level 19 started: " << rest;
        EXPECT_NE(rest.find(expected), std::string::npos) << rest;
    }
}

// With no server at all, the map stops before level 19: the gate after level 18 stays closed and a tap on it meets
// the no-connection notice, whose Cancel leaves the map as it was.
class GateOffline : public AppFixture {};

TEST_F(GateOffline, TheGateAfterLevel18MeetsTheNoConnectionNotice) {
    UIFacade::setShowPreMapMenu(true);
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil([] { return ChildGame::map() != nullptr; }, 10));
    OfflineLogicFacade& facade = ChildGame::facade();
    ASSERT_FALSE(facade.connected());
    for (int32_t level = 1; level <= LAST_BEFORE_GATE; ++level) {
        facade.startLevel("Vellumar", level, nullptr);
        facade.finishLevel("Vellumar", level, 3, 5000, std::vector<double>(16, 1.0), nullptr);
    }
    Zarrow::i().displayMap();
    ASSERT_TRUE(run.runUntil([] { auto g = ChildGame::firstGate(); return g && ChildGame::map(); }, 10));
    run.runFor(1);
    const auto gate = ChildGame::firstGate();
    ASSERT_TRUE(gate);
    EXPECT_FALSE(gate->open());
    EXPECT_EQ(gate->firstLevelAfterGate(), LAST_BEFORE_GATE + 1);
    EXPECT_EQ(Zarrow::i().currentLevel(), LAST_BEFORE_GATE) << "the map stops before the gate";
    EXPECT_FALSE(ChildGame::map()->map()->levelsLayer()->getMapLevel(LAST_BEFORE_GATE + 1)->enabled());

    ChildGame::gates()->onGateClicked(gate->id());
    run.runFor(0.5);
    auto notice = UnlockGatesScreen::noConnectionPopup();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "Please connect your device to the internet in order to continue.");
    EXPECT_EQ(UnlockGatesScreen::current(), nullptr) << "no unlock screen offline";
    platform::Event click(FrameButton::CLICK);
    notice->cancelBtn()->dispatchEvent(click);
    run.runFor(0.5);
    EXPECT_EQ(UnlockGatesScreen::noConnectionPopup(), nullptr);
    EXPECT_FALSE(UnlockGatesScreen::isDisplaying()) << "a later tap may ask again";
    EXPECT_FALSE(ChildGame::firstGate()->open());
}

} // namespace
} // namespace zarrow::test
