// The screens around a level over the map of the first book (shipped content, the offline facade on in-memory
// stores, the frame clock stepped by hand at 30 frames a second): the pregame and the profile from their opening to
// their built layout, which includes the 0.2 s the screen framework waits before its queue (six idle frames) and,
// for the profile, loading and decoding its pictures. Targets: each build under 100 ms of CPU once its queue is
// complete; a frame with the pregame or the profile shown (update and render list) under 4 ms.
//
// Run from anywhere; the build folder is found from the program's own path.
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/PathResolver.h"
#include "Zarrow.h"
#include "foundation/AssetsLoader.h"
#include "foundation/Time.h"
#include "loading/QueueAssetsLoader.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/core/Clock.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LoaderQueue.h"
#include "platform/device/NativeDialogScripted.h"
#include "platform/device/ScopedLocalStores.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/device/Settings.h"
#include "platform/device/TempDataDirectory.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NullRenderer.h"
#include "platform/display/RenderContext.h"
#include "platform/sound/SilentAudioDevice.h"
#include "progress/ProgressContent.h"
#include "services/GameServices.h"
#include "ui/PregameScreen.h"
#include "ui/ProfileScreen.h"
#include "ui/UIFacade.h"
#include "util/URLMonitor.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace zarrow;

namespace {

// No network, as on a machine without one.
class OfflineMonitor : public URLMonitor {
public:
    bool isConnected() const override { return false; }
    void testConnection(std::function<void()>, std::function<void()> onError, double) override { onError(); }
};

// The game over the built content folder, with its stores in memory and its clock stepped by hand.
class Game {
public:
    Game() {
        platform::ResetRegistry::resetAll();
        auto& files = platform::FileSystem::i();
        files.setAppDirectory(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
        files.setCacheDirectory(m_cache.path());
        auto clock = std::make_unique<platform::ManualClock>(1000);
        m_clock = clock.get();
        m_previousClock = platform::Clock::install(std::move(clock));
        platform::HttpClient::install(std::make_unique<platform::ScriptedHttpClient>());
        platform::NativeDialog::install(std::make_unique<platform::NativeDialogScripted>());
        platform::AudioDevice::install(std::make_unique<platform::SilentAudioDevice>());
        platform::Settings::install(platform::Settings::parse("", {}));
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        URLMonitor::install(std::make_unique<OfflineMonitor>());
        ProgressContent::install(std::make_unique<GameProgressContent>());
        m_engine.start();
        Zarrow::i().setNativeStage(&m_native);
        Zarrow::i().init(std::static_pointer_cast<platform::Container>(m_engine.root()),
                         std::make_shared<OfflineLogicFacade>(), nullptr);
        // The start menu is the first entry's; the entries measured are the later ones.
        UIFacade::setShowPreMapMenu(true);
    }
    ~Game() {
        platform::ResetRegistry::resetAll();
        m_engine.dispose();
        platform::Clock::install(std::move(m_previousClock));
    }
    void frame() {
        m_clock->advance(33);
        platform::LoaderQueue::pollAll();
        Zarrow::i().update();
        m_engine.advanceTime(1.0 / 30);
        platform::RenderList list(1136, 640);
        platform::RenderContext(list).renderObject(*m_engine.stage());
        m_renderer.render(list);
    }
    bool mapShown() const {
        UIFacade* ui = Zarrow::i().uiFacade();
        return ui && ui->mapScreen() && !Zarrow::i().isLoadingScreen();
    }

private:
    TempDataDirectory m_cache;
    ScopedLocalStores m_stores;
    platform::NativeStage m_native{1136, 640};
    platform::DisplayEngine m_engine{m_native, [] { return std::make_shared<platform::Container>(); },
                                     platform::Rectangle(0, 0, 1136, 640)};
    platform::ManualClock* m_clock = nullptr;
    std::unique_ptr<platform::Clock> m_previousClock;
    platform::NullRenderer m_renderer;
};

// The map shown, once per benchmark.
void enterMap(Game& game, benchmark::State& state) {
    Zarrow::i().displayMap();
    for (int frames = 0; !game.mapShown() && frames < 900; ++frames) game.frame();
    if (!game.mapShown()) state.SkipWithError("the map screen did not come up");
}

void BM_PregameOpen(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    int frames = 0;
    for (auto _ : state) {
        auto pregame = std::make_shared<PregameScreen>(1, nullptr);
        pregame->loadAndDisplay(false, false);
        for (frames = 0; !pregame->layout() && !pregame->isDisposed() && frames < 60; ++frames) game.frame();
        if (!pregame->layout()) {
            state.SkipWithError("the pregame did not build");
            break;
        }
        state.PauseTiming();
        pregame->close();
        game.frame();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PregameOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10);

void BM_ProfileOpen(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    int frames = 0;
    for (auto _ : state) {
        ProfileScreen::display();
        for (frames = 0; (!ProfileScreen::current() || !ProfileScreen::current()->layout()) && frames < 120; ++frames) game.frame();
        if (!ProfileScreen::current() || !ProfileScreen::current()->layout()) {
            state.SkipWithError("the profile did not build");
            break;
        }
        state.PauseTiming();
        ProfileScreen::current()->close();
        for (int i = 0; i < 10 && ProfileScreen::isDisplaying(); ++i) game.frame();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ProfileOpen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(10);

void BM_FrameWithPregame(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    auto pregame = std::make_shared<PregameScreen>(1, nullptr);
    pregame->loadAndDisplay(false, false);
    for (int frames = 0; frames < 30; ++frames) game.frame();
    if (!pregame->layout()) state.SkipWithError("the pregame did not build");
    for (auto _ : state) game.frame();
    pregame->close();
}
BENCHMARK(BM_FrameWithPregame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_FrameWithProfile(benchmark::State& state) {
    Game game;
    enterMap(game, state);
    ProfileScreen::display();
    for (int frames = 0; frames < 60; ++frames) game.frame();
    if (!ProfileScreen::current() || !ProfileScreen::current()->layout()) state.SkipWithError("the profile did not build");
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_FrameWithProfile)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
