#pragma once

// The game over the built content folder for the benchmarks that enter the map mode: offline, its stores in memory
// and its clock stepped by hand.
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
#include "ui/UIFacade.h"
#include "util/URLMonitor.h"
#include <filesystem>
#include <functional>

#include <filesystem>

namespace zarrow::bench {

// No network, as on a machine without one.
class OfflineMonitor : public URLMonitor {
public:
    bool isConnected() const override { return false; }
    void testConnection(std::function<void()>, std::function<void()> onError, double) override { onError(); }
};

class OfflineGame {
public:
    // makeFacade: a facade of the benchmark's own in place of the offline one, made once the stores stand.
    explicit OfflineGame(const std::function<std::shared_ptr<LogicFacade>()>& makeFacade = {}) {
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
        // The game's services as the entry point installs them: the map reads its book's achievements through them.
        installGameServices();
        m_engine.start();
        Zarrow::i().setNativeStage(&m_native);
        Zarrow::i().init(std::static_pointer_cast<platform::Container>(m_engine.root()),
                         makeFacade ? makeFacade() : std::make_shared<OfflineLogicFacade>(), nullptr);
        // The start menu is the first entry's; the entries measured are the later ones.
        UIFacade::setShowPreMapMenu(true);
    }
    ~OfflineGame() {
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
    // One frame as the game steps it, drawn by the given renderer (the software one measures the CPU's drawing).
    void frame(platform::Renderer& renderer) {
        m_clock->advance(33);
        platform::LoaderQueue::pollAll();
        Zarrow::i().update();
        m_engine.advanceTime(1.0 / 30);
        m_engine.render(renderer);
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

} // namespace zarrow::bench
