/*
 * Follows background downloads from the queue to the cache. Single files go first, then the levels
 * of the current book, nearest to the current level first, with one request under way at a time.
 * update() starts work when the connection, the online state, the facade and the backend
 * descriptor are all there; poll() on the HTTP client delivers the answers that free the
 * downloader for its next item. Most tests use a scripted client and a fake level queue that logs
 * its events, and the last ones go over a real loopback server.
 */
#include "app/DynamicCache/ContentFixture.h"

#include "DynamicCache/AssetsCacheManager.h"
#include "platform/device/CurlHttpClient.h"
#include "platform/device/HttpTestServer.h"

using namespace content_test;
using zarrow::ContentDownloader;
using zarrow::MobileContentDownloader;

namespace {

class DownloaderTest : public ContentTest {
protected:
    // A book of the levels `indices`, each level file at "levels/<book>/<index>.bin".
    void book(const std::vector<int32_t>& indices, const std::string& key = "Vellumar") {
        // The book is built as progress XML and read by the real parser, so the downloader sees
        // levels as it would from a file.
        std::string text = "<progress><levels>";
        for (int32_t index : indices) {
            text += "<level index=\"" + std::to_string(index) + "\" file=\"" + V + "levels/" + key + "/" +
                    std::to_string(index) + ".bin\"/>";
        }
        text += "</levels></progress>";
        m_progress.read(text, "progress.xml");
        services_->currentBook = key;
        // The services get a pointer, not a copy, which is why the progress is a member of the
        // fixture and not a local of this method.
        services_->progress = &m_progress;
    }
    // Both ends are included: range(0, 3) gives 0, 1, 2, 3.
    static std::vector<int32_t> range(int32_t first, int32_t last) {
        std::vector<int32_t> out;
        for (int32_t k = first; k <= last; ++k) out.push_back(k);
        return out;
    }
    std::vector<std::string>& levelEvents() { return services_->levels->events; }

    zarrow::Progress m_progress;
};

} // namespace

TEST_F(DownloaderTest, TheOrderGoesOutFromTheCurrentLevelNearestFirst) {
    struct Case {
        std::vector<int32_t> levels;
        int32_t current;
        std::vector<int32_t> order;
    };
    // Each pass goes one step further out, the lower level before the higher. For {0, 1, 2, 4, 5}
    // from 2, the first pass finds 1, the second 0 and 4, the third 5. For {0, 4, 5, 6} from 5,
    // the second pass looks for 3 and 7, finds neither and stops, so 0 is never reached.
    const Case cases[] = {
        {range(0, 10), 5, {5, 4, 6, 3, 7, 2, 8, 1, 9, 0, 10}},
        {range(0, 10), 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {range(0, 3), 0, {0, 1, 2, 3}},
        {range(0, 3), 9, {}},
        // A pass with a level on one side only goes on; the first pass with none on either side ends it.
        {{0, 1, 2, 4, 5}, 2, {2, 1, 0, 4, 5}},
        {{0, 4, 5, 6}, 5, {5, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        // The pointer difference is the index of the case. It gives every case a book name of its
        // own, without which the order of the case before would be kept.
        book(c.levels, "Book" + std::to_string(&c - cases));
        downloader_->setCurrentLevel(c.current);
        EXPECT_EQ(downloader_->downloadOrder(), c.order);
    }
}

TEST_F(DownloaderTest, TheOrderIsRemadeOnlyForANewBookOrWhenUsedUp) {
    book(range(0, 10));
    downloader_->setCurrentLevel(5);
    // Same book and an order not yet used up: the new current level changes nothing, and 5 stays
    // in front.
    downloader_->setCurrentLevel(8);
    EXPECT_EQ(downloader_->downloadOrder().front(), 5);
    book(range(0, 4), "Pavina");
    downloader_->setCurrentLevel(1);
    EXPECT_EQ(downloader_->downloadOrder(), (std::vector<int32_t>{1, 0, 2, 3, 4}));
    book(range(0, 4), "Empty");
    // Level 7 is not in the book and has no neighbours there, so the order comes out empty. An
    // empty order counts as used up, which is why level 2 gets a new one below although the book
    // is the same.
    downloader_->setCurrentLevel(7);
    EXPECT_TRUE(downloader_->downloadOrder().empty());
    downloader_->setCurrentLevel(2);
    EXPECT_EQ(downloader_->downloadOrder().front(), 2);
}

TEST_F(DownloaderTest, AQueuedFileWaitsForTheConnectionAndTheBackendDescriptor) {
    ContentDownloader plain;
    EXPECT_FALSE(plain.queueFile(V + "a.bin"));
    startUp();
    EXPECT_TRUE(downloader_->queueFile(V + "a.bin"));
    // A path already waiting is refused, so the queue holds it once.
    EXPECT_FALSE(downloader_->queueFile(V + "a.bin"));
    EXPECT_EQ(downloader_->queuedFiles().size(), 1u);

    // Each update() up to the request count lacks one condition: first the connection, then the
    // online state, then the facade, and last the backend descriptor. None may send a request or
    // lose the queued file.
    monitor_->connected = false;
    services_->online = true;
    downloader_->update();
    monitor_->connected = true;
    services_->online = false;
    downloader_->update();
    services_->online = true;
    services_->facade = false;
    downloader_->update();
    services_->facade = true;
    // Connected, but the resolver in the slot has no backend descriptor yet.
    downloader_->update();
    EXPECT_EQ(http_->requestCount(), 0u);
    EXPECT_EQ(downloader_->queuedFiles().size(), 1u);

    goOnline({{"a.bin", md5("fresh")}});
    // Going online has itself fetched the descriptor through the same client, so requests are
    // counted from here.
    const size_t descriptorRequests = http_->requestCount();
    downloader_->update();
    ASSERT_EQ(http_->requestCount(), descriptorRequests + 1);
    EXPECT_EQ(http_->request(descriptorRequests).url, storeUrl("a.bin"));
    EXPECT_EQ(downloader_->state(), MobileContentDownloader::DOWNLOADING);
    downloader_->update();
    EXPECT_EQ(http_->requestCount(), descriptorRequests + 1) << "one request at a time";
    http_->answer(descriptorRequests, "fresh");
    // answer() only lays the reply ready; the downloader hears of it, stores the file and turns
    // idle during poll().
    http_->poll();
    EXPECT_EQ(downloader_->state(), MobileContentDownloader::IDLE);
    EXPECT_TRUE(downloader_->queuedFiles().empty());
    EXPECT_EQ(getPath(V + "a.bin"), inCache("a.bin"));
}

TEST_F(DownloaderTest, AFailedFileIsDroppedAndNotRetried) {
    startUp();
    goOnline({});
    downloader_->queueFile(V + "a.bin");
    downloader_->queueFile(V + "b.bin");
    downloader_->update();
    http_->fail(http_->lastPending(), {zarrow::platform::HttpError::Kind::Io, "HTTP status 404", 404});
    http_->poll();
    // The failed file leaves the queue instead of going to its end, so one missing file cannot
    // hold up those behind it.
    EXPECT_EQ(downloader_->queuedFiles(), std::vector<std::string>{V + "b.bin"});
    downloader_->update();
    EXPECT_EQ(http_->request(http_->lastPending()).url, storeUrl("b.bin"));
}

TEST_F(DownloaderTest, LevelsFollowTheFilesAndPauseForTheForegroundLoader) {
    startUp();
    goOnline({});
    book(range(0, 3));
    downloader_->setCurrentLevel(2);
    downloader_->queueFile(V + "first.bin");
    downloader_->update();
    // The level order already exists at this point, but a queued file takes the turn.
    EXPECT_TRUE(levelEvents().empty()) << "single files go first";
    http_->answer(http_->lastPending(), "x");
    http_->poll();

    downloader_->update();
    ASSERT_EQ(levelEvents().size(), 2u);
    EXPECT_EQ(levelEvents()[0], "resolve " + getPath("content/x"));
    EXPECT_EQ(levelEvents()[1], "start levelQueue2");
    downloader_->pause();
    EXPECT_EQ(downloader_->state(), MobileContentDownloader::PAUSED);
    // Has no effect while paused: in the full list of events below, "pause" is followed directly
    // by "resume".
    downloader_->update();
    downloader_->restart();
    EXPECT_EQ(downloader_->state(), MobileContentDownloader::DOWNLOADING);
    // Storing fails here, which only drops the level.
    services_->levels->complete();
    EXPECT_EQ(downloader_->state(), MobileContentDownloader::IDLE);
    EXPECT_EQ(levelEvents(), (std::vector<std::string>{"resolve " + getPath("content/x"), "start levelQueue2", "pause",
                                                       "resume", "cache levelQueue2", "dispose levelQueue2"}));
    // Level 2 is off the front of the order 2, 1, 3, 0 even though it could not be stored, so it
    // is not tried again.
    EXPECT_EQ(downloader_->downloadOrder(), (std::vector<int32_t>{1, 3, 0}));

    downloader_->update();
    EXPECT_EQ(levelEvents().back(), "start levelQueue1");
    // A failed load is disposed of without a "cache" event, and its level is dropped like a stored
    // one.
    services_->levels->fail("io error");
    EXPECT_EQ(levelEvents().back(), "dispose levelQueue1");
    EXPECT_EQ(downloader_->downloadOrder(), (std::vector<int32_t>{3, 0}));

    // Offline nothing starts and nothing is lost.
    services_->online = false;
    downloader_->update();
    EXPECT_EQ(levelEvents().back(), "dispose levelQueue1");
    EXPECT_EQ(downloader_->downloadOrder().size(), 2u);
}

TEST_F(DownloaderTest, ARestartWithoutALevelQueueFreesTheStateWhileAFileIsInFlight) {
    startUp();
    goOnline({{"a.bin", md5("a")}});
    downloader_->queueFile(V + "a.bin");
    downloader_->update();
    const size_t first = http_->lastPending();
    downloader_->pause();
    // With no level queue to resume, restart() goes straight to idle although the request for
    // a.bin is still open. The next update() therefore asks for the same file a second time.
    downloader_->restart();
    EXPECT_EQ(downloader_->state(), MobileContentDownloader::IDLE);
    downloader_->update();
    const size_t second = http_->lastPending();
    EXPECT_NE(first, second);
    // Both replies arrive in one poll. The later one must do no harm: the queue ends empty and the
    // file is in the cache.
    http_->answer(first, "a");
    http_->answer(second, "a");
    http_->poll();
    EXPECT_TRUE(downloader_->queuedFiles().empty());
    EXPECT_EQ(getPath(V + "a.bin"), inCache("a.bin"));
}

TEST_F(DownloaderTest, ThePreCacheListQueuesWhatTheCacheLacksOnceConnected) {
    // same.xml will match the backend's MD5 and old.xml will not, so the list further down should
    // queue just the second of them.
    cached({{"same.xml", "s"}, {"old.xml", "o"}});
    startUp();
    // The manager is shared by the whole process and remembers that it has asked, so it starts
    // afresh here and is reset again at the end.
    zarrow::AssetsCacheManager::resetForTests();
    auto& manager = zarrow::AssetsCacheManager::i();
    manager.cacheFiles();
    EXPECT_FALSE(manager.requested()) << "offline: nothing asked, ready to try again";
    goOnline({{"same.xml", md5("s")}, {"old.xml", md5("new")}});
    const size_t before = http_->requestCount();
    monitor_->connected = false;
    manager.cacheFiles();
    EXPECT_EQ(http_->requestCount(), before);
    monitor_->connected = true;

    manager.cacheFiles();
    ASSERT_EQ(http_->requestCount(), before + 1);
    EXPECT_EQ(http_->request(before).url, STORE + "/ZarrowProd/" + V + "cacheFiles.xml");
    http_->fail(before, {zarrow::platform::HttpError::Kind::Network, "down", 0});
    http_->poll();
    // A failed request clears the mark, so the next call asks again; only a list that arrived
    // settles it for the run.
    EXPECT_FALSE(manager.requested());

    manager.cacheFiles();
    // Of the entries, same.xml is current and skipped, old.xml is stale and new.png is not cached,
    // so these two are queued in list order with version and platform filled in. The comment and
    // the entry without a path are passed over.
    http_->answer(http_->lastPending(),
                  "<files><f path=\"content/v[VERSION]/same.xml\"/><f path=\"content/v[VERSION]/old.xml\"/>"
                  "<f path=\"content/v[VERSION]/atlas/[PLATFORM]/new.png\"/><!-- note --><f/></files>");
    http_->poll();
    EXPECT_EQ(downloader_->queuedFiles(),
              (std::vector<std::string>{V + "old.xml", V + "atlas/android_16_9/new.png"}));
    const size_t after = http_->requestCount();
    manager.cacheFiles();
    EXPECT_EQ(http_->requestCount(), after) << "once per run";
    zarrow::AssetsCacheManager::resetForTests();
}

// The same road over a real loopback server: a stale file is fetched and stored, a damaged one is refused, and a
// time-out or a refused connection only drops the file.
class LoopbackDownloaderTest : public DownloaderTest {
protected:
    // Goes online against `store` and then lets a downloader with a short time-out work over the real client.
    MobileContentDownloader& online(const std::map<std::string, std::string>& backend, const std::string& store) {
        // Order matters: the descriptor is still answered by the scripted client, and the real one
        // is installed after that. The downloader is replaced too, so tests must use the returned
        // reference.
        startUp();
        goOnline(backend, store);
        ContentDownloader::install(std::make_unique<MobileContentDownloader>(300));
        m_scripted = zarrow::platform::HttpClient::install(std::make_unique<zarrow::platform::CurlHttpClient>());
        return static_cast<MobileContentDownloader&>(ContentDownloader::i());
    }
    bool workOff(MobileContentDownloader& downloader) {
        // The condition also does the work: every round calls update(), which starts the next file
        // once the last is finished. An empty queue and an idle state are both asked for before
        // the work counts as done.
        return pollUntil(zarrow::platform::HttpClient::i(), [&] {
            downloader.update();
            return downloader.queuedFiles().empty() && downloader.state() == MobileContentDownloader::IDLE;
        }, 2500);
    }

private:
    // Keeps the scripted client alive after the real one has taken its slot.
    std::unique_ptr<zarrow::platform::HttpClient> m_scripted;
};

TEST_F(LoopbackDownloaderTest, StoresGoodFilesAndRefusesDamagedOrLateOnes) {
    HttpTestServer server;
    const std::string root = "/ZarrowProd/" + V;
    server.route(root + "good.bin", "good bytes");
    server.route(root + "damaged.bin", "bytes damaged in transit");
    // The delay of 1500 outlasts the time-out of 300 given to the downloader, so the right bytes
    // come too late to be stored.
    server.route(root + "slow.bin", "late", 200, 1500);
    cached({{"good.bin", "old"}});
    auto& downloader =
        online({{"good.bin", md5("good bytes")}, {"damaged.bin", md5("original bytes")}, {"slow.bin", md5("late")}},
               server.url());
    // Asking for the path does two things: it returns the old copy at once and queues the file for
    // renewal. No queueFile() call names good.bin, yet the server is asked for it once.
    EXPECT_EQ(getPath(V + "good.bin"), inCache("good.bin")) << "the stale copy is served meanwhile";
    downloader.queueFile(V + "damaged.bin");
    downloader.queueFile(V + "slow.bin");
    ASSERT_TRUE(workOff(downloader));
    EXPECT_EQ(slurp(cacheDir() / "good.bin"), "good bytes");
    EXPECT_EQ(writer().localFolderDescriptor().getMD5(V + "good.bin"), md5("good bytes"));
    // The server did answer this request, so it is the MD5 check against the backend that keeps
    // the file out.
    EXPECT_FALSE(fs::exists(cacheDir() / "damaged.bin"));
    EXPECT_EQ(writer().localFolderDescriptor().getMD5(V + "damaged.bin"), std::nullopt);
    EXPECT_EQ(writer().localFolderDescriptor().getMD5(V + "slow.bin"), std::nullopt);
    EXPECT_EQ(server.hitCount(root + "good.bin"), 1u);
    EXPECT_EQ(server.hitCount(root + "slow.bin"), 1u) << "not retried";
}

TEST_F(LoopbackDownloaderTest, ARefusedConnectionDropsTheFile) {
    // No server listens at this address, so the request fails at connecting. The file must still
    // leave the queue, or workOff() would run into its time limit.
    auto& downloader = online({{"a.bin", md5("a")}}, HttpTestServer::refusedUrl(""));
    downloader.queueFile(V + "a.bin");
    ASSERT_TRUE(workOff(downloader));
    EXPECT_EQ(writer().localFolderDescriptor().getMD5(V + "a.bin"), std::nullopt);
}
