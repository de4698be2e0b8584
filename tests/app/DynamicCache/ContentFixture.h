/*
 * Runs content tests against fakes placed in the program's global slots, with real files in two
 * temporary folders. A test usually writes files and descriptors with ship() and cached(), calls
 * startUp() to install the cache writer and the offline resolver, and may then call goOnline() to
 * swap in a resolver that has a client and a backend descriptor. Lookups go through the installed
 * resolver, and tests steer or inspect the outcome through raw pointers to the fakes. The slots
 * own those fakes, and the destructor hands the slots back to their previous occupants.
 */
#pragma once

#include "Constants.h"
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/ContentServices.h"
#include "DynamicCache/FileStoreClient.h"
#include "DynamicCache/FolderDescriptor.h"
#include "DynamicCache/LevelAssetsQueue.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "DynamicCache/MobileContentDownloader.h"
#include "DynamicCache/PathResolver.h"
#include "platform/core/Md5.h"
#include "platform/device/FileSystem.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/device/TempDataDirectory.h"
#include "progress/Progress.h"
#include "util/URLMonitor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace content_test {

namespace fs = std::filesystem;

// Ends with a slash so that a file name can follow directly: with VERSION at 1.65, V + "a.xml" is
// content/v1.65/a.xml.
inline const std::string V = "content/v" + zarrow::Constants::VERSION + "/";
inline const std::string STORE = "http://store.test";

inline std::string md5(const std::string& text) { return zarrow::platform::Md5::hex(text); }

inline void put(const fs::path& file, const std::string& text) {
    // An ofstream doesn't create folders, so the parents have to exist first. Folders already
    // there are left alone.
    fs::create_directories(file.parent_path());
    // Binary mode keeps the bytes equal to the text, so md5(text) is also the digest of the file.
    // The temporary stream closes at the end of the statement, which lets the next line read the
    // complete file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::string slurp(const fs::path& file) {
    // A file that can't be opened reads as an empty string, not as an error.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The backend client's file store: download addresses below a base address.
class FakeFileStore : public zarrow::FileStoreClient {
public:
    explicit FakeFileStore(std::string base) : m_base(std::move(base)) {}
    std::string downloadUrl(const std::string& path) const override { return m_base + path; }

private:
    std::string m_base;
};

// A level queue that a test finishes by hand.
class FakeLevelQueue : public zarrow::LevelAssetsQueue {
public:
    // Held jointly by FakeServices and the queues it makes, so the events stay readable after a
    // queue is destroyed. Both callbacks are empty until a queue starts, and a later start
    // replaces them.
    struct Log {
        std::vector<std::string> events;
        std::function<void()> complete;
        std::function<void(const std::string&)> fail;
    };
    FakeLevelQueue(std::shared_ptr<Log> log, std::string name) : m_log(std::move(log)), m_name(std::move(name)) {}
    // Runs the resolver on one fixed path and logs the answer: a resolver that returns its input
    // leaves "resolve content/x".
    void resolveUrls(const Resolve& resolve) override { m_log->events.push_back("resolve " + resolve("content/x")); }
    // Only stores the callbacks. Nothing completes or fails until the test calls complete or fail
    // on the log.
    void start(std::function<void()> onComplete, std::function<void(const std::string&)> onError) override {
        m_log->events.push_back("start " + m_name);
        m_log->complete = std::move(onComplete);
        m_log->fail = std::move(onError);
    }
    void pause() override { m_log->events.push_back("pause"); }
    void resume() override { m_log->events.push_back("resume"); }
    // Logs before throwing, so a test can see that caching was attempted and also how the caller
    // copes with the exception.
    void cacheAndDisposeAll() override {
        m_log->events.push_back("cache " + m_name);
        throw std::runtime_error("a missing item");
    }
    void dispose() override { m_log->events.push_back("dispose " + m_name); }

private:
    std::shared_ptr<Log> m_log;
    std::string m_name;
};

// The rest of the game, as the content code sees it.
class FakeServices : public zarrow::ContentServices {
public:
    bool facade = true;
    bool online = false;
    // Null until goOnline() or the test sets it, which stands for having no backend.
    std::shared_ptr<const zarrow::FileStoreClient> client;
    std::string currentBook = "Vellumar";
    zarrow::Progress* progress = nullptr;
    std::shared_ptr<FakeLevelQueue::Log> levels = std::make_shared<FakeLevelQueue::Log>();
    // Set to false to make makeLevelQueue() return null.
    bool makesQueues = true;

    bool hasLogicFacade() const override { return facade; }
    bool connected() const override { return online; }
    std::shared_ptr<const zarrow::FileStoreClient> backendClient() const override { return client; }
    std::string book() const override { return currentBook; }
    const zarrow::Progress* playerProgress() const override { return progress; }
    // The level and the last argument are ignored. Queues from the same FakeServices write to one
    // log, where the name tells their start, cache and dispose events apart.
    std::unique_ptr<zarrow::LevelAssetsQueue> makeLevelQueue(const zarrow::LevelVO&, const std::string& name,
                                                            const std::string&) override {
        if (!makesQueues) return nullptr;
        return std::make_unique<FakeLevelQueue>(levels, name);
    }
};

class FakeMonitor : public zarrow::URLMonitor {
public:
    // Independent of FakeServices::online: a new fixture has a connected monitor while the
    // services report no connection.
    bool connected = true;
    bool isConnected() const override { return connected; }
};

// Fresh app and cache folders with a shipped content folder, the content slots filled as start-up fills them (the
// offline resolver), a scripted HTTP client, and everything put back afterwards.
class ContentTest : public ::testing::Test {
protected:
    // Each raw pointer is taken before the move, because the unique_ptr is null afterwards.
    // install() returns the previous occupant, which is kept for the destructor.
    ContentTest() {
        auto files = std::make_unique<zarrow::platform::FileSystem>();
        files->setAppDirectory(m_app.path());
        files->setCacheDirectory(m_cache.path());
        m_previousFiles = zarrow::platform::FileSystem::install(std::move(files));
        auto services = std::make_unique<FakeServices>();
        services_ = services.get();
        m_previousServices = zarrow::ContentServices::install(std::move(services));
        auto monitor = std::make_unique<FakeMonitor>();
        monitor_ = monitor.get();
        m_previousMonitor = zarrow::URLMonitor::install(std::move(monitor));
        auto http = std::make_unique<zarrow::platform::ScriptedHttpClient>();
        http_ = http.get();
        m_previousHttp = zarrow::platform::HttpClient::install(std::move(http));
        auto downloader = std::make_unique<zarrow::MobileContentDownloader>();
        downloader_ = downloader.get();
        m_previousDownloader = zarrow::ContentDownloader::install(std::move(downloader));
        ship({{"viewConfig.xml", "<view-config/>"}});
    }
    // The resolver and writer go first, while the fakes are still installed: a resolver dropped
    // with a request under way cancels it on the scripted client. The other slots are then
    // restored in the reverse of the order in which they were filled.
    ~ContentTest() override {
        zarrow::PathResolver::install(nullptr);
        zarrow::CacheWriter::install(nullptr);
        zarrow::ContentDownloader::install(std::move(m_previousDownloader));
        zarrow::platform::HttpClient::install(std::move(m_previousHttp));
        zarrow::URLMonitor::install(std::move(m_previousMonitor));
        zarrow::ContentServices::install(std::move(m_previousServices));
        zarrow::platform::FileSystem::install(std::move(m_previousFiles));
    }

    // The top folder's name comes from CONTENT here but is fixed as "content" in the cache.
    // Descriptor entries under V fit both, since lookups skip the first two parts of a path.
    fs::path shippedDir() const { return m_app.path() / (zarrow::Constants::CONTENT + "/v" + zarrow::Constants::VERSION); }
    fs::path cacheDir() const { return m_cache.path() / ("content/v" + zarrow::Constants::VERSION); }

    // Ships files (paths below the version folder) with a descriptor listing them, as the content build does.
    void ship(const std::map<std::string, std::string>& files) {
        zarrow::FolderDescriptor descriptor;
        for (const auto& [path, text] : files) {
            put(shippedDir() / path, text);
            descriptor.addEntry(V + path, md5(text));
        }
        // The descriptor lists itself without a digest, since writing its own digest into it would
        // change the text being digested.
        descriptor.addEntry(V + "descriptor.xml", "");
        put(shippedDir() / "descriptor.xml", descriptor.toXml());
    }

    // Files already in the cache with the cache descriptor recording them, before the writer is made.
    void cached(const std::map<std::string, std::string>& files, const std::map<std::string, std::string>& recorded = {}) {
        zarrow::FolderDescriptor descriptor;
        if (fs::exists(cacheDir() / "descriptor.xml")) {
            descriptor = zarrow::FolderDescriptor::parse(slurp(cacheDir() / "descriptor.xml"), "cache");
        }
        for (const auto& [path, text] : files) {
            put(cacheDir() / path, text);
            descriptor.addEntry(V + path, md5(text));
        }
        for (const auto& [path, digest] : recorded) descriptor.addEntry(V + path, digest);
        put(cacheDir() / "descriptor.xml", descriptor.toXml());
    }

    // The start-up order: the cache writer, then the offline resolver.
    void startUp() {
        zarrow::CacheWriter::install(std::make_unique<zarrow::MobileCacheWriter>());
        zarrow::PathResolver::install(std::make_unique<zarrow::CachePathResolver>());
    }

    // A reconnection: a resolver with a client in the slot, its descriptor answered with `backend` (paths below
    // the version folder and their checksums).
    zarrow::CachePathResolver& goOnline(const std::map<std::string, std::string>& backend,
                                        const std::string& store = STORE) {
        services_->online = true;
        services_->client = std::make_shared<FakeFileStore>(store);
        auto resolver = std::make_unique<zarrow::CachePathResolver>(services_->client);
        auto* raw = resolver.get();
        zarrow::PathResolver::install(std::move(resolver));
        bool ready = false;
        raw->init([&] { ready = true; }, [](const zarrow::platform::HttpError& e) { FAIL() << e.message; });
        zarrow::FolderDescriptor descriptor;
        for (const auto& [path, digest] : backend) descriptor.addEntry(V + path, digest);
        // Answers the descriptor request that init() has just sent. The callbacks run during
        // poll(), which must come before the return because they capture the local `ready` by
        // reference.
        http_->answer(http_->lastPending(), descriptor.toXml());
        http_->poll();
        EXPECT_TRUE(ready);
        return *raw;
    }

    // Needs startUp() to have run, since that puts the writer in the slot.
    zarrow::MobileCacheWriter& writer() { return *zarrow::MobileCacheWriter::inSlot(); }
    std::string getPath(const std::string& path) { return zarrow::PathResolver::i().getPath(path); }
    std::string shipped(const std::string& path) const { return (shippedDir() / path).string(); }
    std::string inCache(const std::string& path) const { return (cacheDir() / path).string(); }
    // Built on STORE, so it doesn't match lookups after goOnline() was given another store.
    std::string storeUrl(const std::string& path) const { return STORE + "/" + zarrow::Constants::GAME_NAME + "/" + V + path; }

    TempDataDirectory m_app;
    TempDataDirectory m_cache;
    // Not owned: the slots hold these objects until the destructor replaces them.
    FakeServices* services_ = nullptr;
    FakeMonitor* monitor_ = nullptr;
    zarrow::platform::ScriptedHttpClient* http_ = nullptr;
    zarrow::MobileContentDownloader* downloader_ = nullptr;

private:
    std::unique_ptr<zarrow::platform::FileSystem> m_previousFiles;
    std::unique_ptr<zarrow::ContentServices> m_previousServices;
    std::unique_ptr<zarrow::URLMonitor> m_previousMonitor;
    std::unique_ptr<zarrow::platform::HttpClient> m_previousHttp;
    std::unique_ptr<zarrow::ContentDownloader> m_previousDownloader;
};

} // namespace content_test
