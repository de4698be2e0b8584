// The UI frame's costs on the CPU: one frame of a message popup's fade (frame clock, deferred fade step, scheduler,
// draw list), a new popup's first frame, and the first frame of an on-demand screen (the start menu built from its
// loaded layout and picture, then drawn). Raster work is the window's GPU's and is left out (the null renderer counts the draws).
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/PathResolver.h"
#include "Zarrow.h"
#include "foundation/Time.h"
#include "platform/core/Clock.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NullRenderer.h"
#include "platform/display/RenderContext.h"
#include "ui/MessagePopup.h"
#include "ui/PreMapMenuScreen.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace zarrow;

namespace {

// A game of the design size over the built app directory, stepped by hand 30 times a second.
class Game {
public:
    Game() {
        platform::FileSystem::i().setAppDirectory(
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
        auto clock = std::make_unique<platform::ManualClock>(1000);
        m_clock = clock.get();
        m_previousClock = platform::Clock::install(std::move(clock));
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        m_engine.start();
        Zarrow::i().init(std::static_pointer_cast<platform::Container>(m_engine.root()), nullptr, nullptr);
    }
    ~Game() {
        platform::ResetRegistry::resetAll();
        m_engine.dispose();
        platform::Clock::install(std::move(m_previousClock));
    }
    void frame() {
        m_clock->advance(33);
        Time::i().update();
        platform::LoaderQueue::pollAll();
        m_engine.advanceTime(1.0 / 30);
        platform::RenderList list(1136, 640);
        platform::RenderContext(list).renderObject(*m_engine.stage());
        m_renderer.render(list);
    }
    const platform::NullRenderer& renderer() const { return m_renderer; }

private:
    platform::NativeStage m_native{1136, 640};
    platform::DisplayEngine m_engine{m_native, [] { return std::make_shared<platform::Container>(); },
                                     platform::Rectangle(0, 0, 1136, 640)};
    platform::ManualClock* m_clock = nullptr;
    std::unique_ptr<platform::Clock> m_previousClock;
    platform::NullRenderer m_renderer;
};

void BM_PopupFadeFrame(benchmark::State& state) {
    Game game;
    std::shared_ptr<MessagePopup> popup;
    for (auto _ : state) {
        if (!popup || popup->isDisposed()) {
            state.PauseTiming();
            popup = std::make_shared<MessagePopup>();
            popup->changeText("Connect Fail to Server.");
            popup->display();
            state.ResumeTiming();
        } else if (popup->popupAlpha() >= 1) {
            popup->close();
        }
        game.frame();
    }
    state.counters["draws"] = game.renderer().stats().quads;
}
BENCHMARK(BM_PopupFadeFrame)->Unit(benchmark::kMicrosecond);

// A new popup reads its built-in layout and picture and makes its own texture, then draws its first frame.
void BM_PopupFirstFrame(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        auto popup = std::make_shared<MessagePopup>();
        popup->changeText("Connect Fail to Server.");
        popup->display();
        game.frame();
        state.PauseTiming();
        popup->disposeContents();
        popup.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PopupFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_ScreenFirstFrame(benchmark::State& state) {
    Game game;
    auto assets = platform::LoaderQueue::make("assets");
    PreMapMenuScreen::QueueInitializationAssets(*assets);
    for (const auto& item : assets->items()) item->setUrl(PathResolver::i().getPath(item->url()));
    assets->start();
    for (int i = 0; i < 5; ++i) game.frame();
    for (auto _ : state) {
        state.PauseTiming();
        auto menu = std::make_unique<PreMapMenuScreen>([] {});
        menu->loadAndDisplay(false, false);
        // Up to the frame before the screen's (empty) queue starts.
        for (int i = 0; i < 5; ++i) game.frame();
        state.ResumeTiming();
        // The queue starts, completes and the screen is built and drawn.
        while (!menu->layout()) game.frame();
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreenFirstFrame)->Unit(benchmark::kMicrosecond);

} // namespace
