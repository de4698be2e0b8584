#pragma once

// A clean game for each test: the built app directory (shipped content and built-in pictures of this build), a
// fresh cache folder, in-memory stores, scripted HTTP, silent audio, a scripted native dialog, empty settings, and
// every singleton and slot of the game back at its start.

#include "services/PushNotifications.h"
#include "services/TavuAnalytics.h"
#include "services/ZarrowTracker.h"
#include "BasicController.h"
#include "ContextRestoreHelper.h"
#include "ScreenTracer.h"
#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/ContentServices.h"
#include "DynamicCache/PathResolver.h"
#include "Zarrow.h"
#include "foundation/Assets.h"
#include "foundation/AssetsLoader.h"
#include "foundation/Locale.h"
#include "foundation/Properties.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "logic/LogicServices.h"
#include "platform/device/FileSystem.h"
#include "platform/device/NativeDialogScripted.h"
#include "platform/device/ScopedLocalStores.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/device/Settings.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/TempDataDirectory.h"
#include "platform/display/ImageCompare.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Scheduler.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"
#include "ui/MessagePopup.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "ui/StackScreens.h"
#include "util/URLMonitor.h"
#include "platform/core/ResetRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zarrow::test {

// The build folder: the test programs live in its tests/ folder.
inline std::filesystem::path buildDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// The shipped content folder of the build, as the cache path resolver serves it ("content/v..." paths); a path
// holding `failing` resolves to nothing.
class ShippedContentResolver : public PathResolver {
public:
    std::string failing;
    std::string getPath(const std::string& path) override {
        if (!failing.empty() && path.find(failing) != std::string::npos) return ERROR_PATH;
        return (buildDirectory() / "contentAndroid" / path.substr(std::string("content/").size())).string();
    }
};

inline std::string appDataDir() {
    const char* dir = std::getenv("ZARROW_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/app";
}

// Compares with tests/data/app/golden/<name>.png; ZARROW_UPDATE_GOLDEN=1 writes it instead.
inline void expectMatchesAppGolden(const platform::Bitmap& actual, const std::string& name) {
    const std::string path = appDataDir() + "/golden/" + name + ".png";
    if (const char* update = std::getenv("ZARROW_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(appDataDir() + "/golden");
        platform::PngCodec::writeFile(actual, path);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "no golden picture " << path;
    const auto d = platform::test::compare(actual, platform::PngCodec::readFile(path));
    const bool ok = d.sizeMatches && d.mean <= 1.5 && d.farShare <= 0.003;
    if (!ok) platform::PngCodec::writeFile(actual, (buildDirectory() / (name + ".actual.png")).string());
    EXPECT_TRUE(ok) << name << ": mean " << d.mean << ", far share " << d.farShare;
}

// Every singleton, slot, counter and cache of the game back at its start: each owner registered its own reset.
inline void resetGame() { platform::ResetRegistry::resetAll(); }

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetGame();
        auto& files = platform::FileSystem::i();
        m_previousApp = files.appDirectory();
        m_previousCache = files.cacheDirectory();
        files.setAppDirectory(buildDirectory());
        files.setCacheDirectory(m_cache.path());
        auto http = std::make_unique<platform::ScriptedHttpClient>();
        m_http = http.get();
        m_previousHttp = platform::HttpClient::install(std::move(http));
        auto dialog = std::make_unique<platform::NativeDialogScripted>();
        m_dialog = dialog.get();
        m_previousDialog = platform::NativeDialog::install(std::move(dialog));
        m_previousAudio = platform::AudioDevice::install(std::make_unique<platform::SilentAudioDevice>());
        m_previousSettings = platform::Settings::install(platform::Settings::parse("", {}));
        // No test opens a link on the machine's desktop.
        auto links = std::make_unique<platform::UrlOpenerScripted>();
        m_links = links.get();
        platform::UrlOpener::install(std::move(links));
    }
    // A display engine on a stage of the design size, its root in the central object (not yet init).
    std::shared_ptr<platform::Container> startEngine() {
        m_native = std::make_unique<platform::NativeStage>(1136, 640);
        m_engine = std::make_unique<platform::DisplayEngine>(
            *m_native, [] { return std::make_shared<platform::Container>(); }, platform::Rectangle(0, 0, 1136, 640));
        m_engine->start();
        Zarrow::i().setNativeStage(m_native.get());
        return std::dynamic_pointer_cast<platform::Container>(m_engine->root());
    }
    void TearDown() override {
        resetGame();
        if (m_engine) m_engine->dispose();
        m_engine.reset();
        auto& files = platform::FileSystem::i();
        files.setAppDirectory(m_previousApp);
        files.setCacheDirectory(m_previousCache);
        platform::HttpClient::install(std::move(m_previousHttp));
        platform::NativeDialog::install(std::move(m_previousDialog));
        platform::AudioDevice::install(std::move(m_previousAudio));
        platform::Settings::install(std::move(m_previousSettings));
    }

    TempDataDirectory m_cache;
    ScopedLocalStores m_stores;
    platform::ScriptedHttpClient* m_http = nullptr;
    platform::NativeDialogScripted* m_dialog = nullptr;
    platform::UrlOpenerScripted* m_links = nullptr;
    std::unique_ptr<platform::NativeStage> m_native;
    std::unique_ptr<platform::DisplayEngine> m_engine;

private:
    std::filesystem::path m_previousApp, m_previousCache;
    std::unique_ptr<platform::HttpClient> m_previousHttp;
    std::unique_ptr<platform::NativeDialog> m_previousDialog;
    std::unique_ptr<platform::AudioDevice> m_previousAudio;
    std::unique_ptr<platform::Settings> m_previousSettings;
};

} // namespace zarrow::test
