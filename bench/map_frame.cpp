// The world map's frame on the CPU: zoomed in at real size (nine tiles, the level buttons, gates and faces in
// view) while the player drags it, with the update and the software renderer's drawing at 1136 x 640.
#include "ResidentMemory.h"

#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/PathResolver.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/AssetsLoader.h"
#include "foundation/Time.h"
#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "loading/QueueAssetsLoader.h"
#include "platform/core/Clock.h"
#include "platform/device/FileSystem.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/RenderContext.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Stage.h"
#include "support/ZarrowTestAccess.h"
#include "ui/Map/BaseLayer.h"
#include "ui/Map/Map.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

using namespace zarrow;

namespace {

// Sets up a game with the world map in it and steps it by hand. The constructor loads the atlas
// pack and then the map's files by running undrawn frames, so whatever waits on the clock or the
// loader queues moves on only when frame() is called. Each wait ends after at most 60 frames.
class MapGame {
public:
    MapGame() {
        // The app directory is two levels above the program: /build/bench/prog gives /build. The
        // relative content paths below depend on it.
        platform::FileSystem::i().setAppDirectory(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
        auto clock = std::make_unique<platform::ManualClock>(1000);
        // install() takes the ownership, so a plain pointer is kept for frame() to advance the
        // clock.
        m_clock = clock.get();
        m_previousClock = platform::Clock::install(std::move(clock));
        CacheWriter::install(std::make_unique<MobileCacheWriter>());
        PathResolver::install(std::make_unique<CachePathResolver>());
        AssetsLoader::install(std::make_unique<QueueAssetsLoader>());
        m_engine.start();
        Zarrow::i().init(std::static_pointer_cast<platform::Container>(m_engine.root()), nullptr, nullptr);
        Zarrow::i().setLevelsAvailable(88);

        auto pack = platform::LoaderQueue::make("mapPack");
        MapAtlasPack::i().queueAssets(*pack);
        bool loaded = false;
        Loader loader(false);
        loader.load(pack, [&] { loaded = true; }, false);
        for (int i = 0; i < 60 && !loaded; ++i) frame(false);
        bool registered = false;
        MapAtlasPack::i().registerAtlas([&] { registered = true; });
        for (int i = 0; i < 60 && !registered; ++i) frame(false);
        // This also covers the loading loop above, whose own result is not tested.
        if (!registered) throw std::runtime_error("the map pack did not load");
        m_queues.push_back(pack);

        const std::string folder = "content/v1.65/atlas/android_16_9/maps/Vellumar/";
        auto files = platform::LoaderQueue::make("mapFiles");
        for (const auto& [item, file] : Map::getAssets()) files->append(platform::LoaderKind::Bytes, PathResolver::i().getPath(folder + file), item);
        files->append(platform::LoaderKind::Bytes, PathResolver::i().getPath(folder + "mapStates.sym"), "MapHighlightSYM");
        files->append(platform::LoaderKind::Bytes, PathResolver::i().getPath(folder + "mapStates.etc"), "MapHighlightAtlas");
        files->append(platform::LoaderKind::Bytes, PathResolver::i().getPath(folder + "Worldmap.sym"), "WorldmapSYM");
        bool done = false;
        // The listener is added before start(), so a completion cannot slip past it.
        files->addEventListener(platform::LoaderQueue::COMPLETE, [&](platform::Event&) { done = true; });
        files->start();
        for (int i = 0; i < 60 && !done; ++i) frame(false);
        if (!done) throw std::runtime_error("the map files did not load");
        m_queues.push_back(files);
        // The map is built only once the pack is registered and its files are in.
        m_map = std::make_shared<Map>();
        m_engine.root()->asContainer()->addChild(m_map);
    }
    // The map goes first, while the pack and the engine still exist; the clock that was there
    // before comes back last.
    ~MapGame() {
        m_map->dispose();
        MapAtlasPack::i().dispose();
        ZarrowTestAccess::reset();
        m_engine.dispose();
        platform::Clock::install(std::move(m_previousClock));
    }
    // The clock moves before Time and the loaders are updated, so the engine's step sees this
    // frame's time and loads. With draw false the renderer is skipped, which keeps set-up short.
    void frame(bool draw = true) {
        m_clock->advance(33);
        Time::i().update();
        platform::LoaderQueue::pollAll();
        m_engine.advanceTime(1.0 / 30);
        if (!draw) return;
        platform::RenderList list(1136, 640);
        platform::RenderContext(list).renderObject(*m_engine.stage());
        m_renderer.render(list);
    }
    Map& map() { return *m_map; }

private:
    // Declared before m_engine, which is constructed with it and destroyed before it.
    platform::NativeStage m_native{1136, 640};
    platform::DisplayEngine m_engine{m_native, [] { return std::make_shared<platform::Container>(); },
                                     platform::Rectangle(0, 0, 1136, 640)};
    platform::ManualClock* m_clock = nullptr;
    std::unique_ptr<platform::Clock> m_previousClock;
    std::vector<std::shared_ptr<platform::LoaderQueue>> m_queues;
    std::shared_ptr<Map> m_map;
    platform::SoftwareRenderer m_renderer;
};

void BM_ZoomedInMapFrame(benchmark::State& state) {
    MapGame game;
    game.map().zoomToLevel("pellanland", 10);
    // 40 frames are 1.32 s on the manual clock, run before the timing starts.
    for (int i = 0; i < 40; ++i) game.frame(false);
    // Starting from the base layer's own position keeps the first drag from jumping.
    platform::Point at(game.map().baseLayer()->positionX(), game.map().baseLayer()->positionY());
    double step = 3;
    for (auto _ : state) {
        // A slow drag back and forth, so every frame draws anew.
        at.x += step;
        // The step turns once x has left the range: -101 goes to -98, the step becomes -3, and the
        // next frame is back at -101. The start has to lie within the range for this.
        if (at.x > -100 || at.x < -1800) step = -step;
        for (const auto& layer : game.map().layers()) layer->drag(at);
        game.frame();
    }
}
BENCHMARK(BM_ZoomedInMapFrame)->Unit(benchmark::kMillisecond);

// The process's resident memory with the map shown and dragged: its tiles, regions, buttons and packs.
void BM_ResidentMemoryOnTheMap(benchmark::State& state) {
    MapGame game;
    game.map().zoomToLevel("pellanland", 10);
    for (int i = 0; i < 40; ++i) game.frame(false);
    for (auto _ : state) game.frame();
    // Read while the game is still alive, so its map, packs and renderer count. The figure is for
    // the whole process, including what earlier benchmarks in the same run have left resident.
    state.counters["resident_MiB"] = static_cast<double>(bench::residentKiB()) / 1024;
}
BENCHMARK(BM_ResidentMemoryOnTheMap)->Unit(benchmark::kMillisecond);

} // namespace
