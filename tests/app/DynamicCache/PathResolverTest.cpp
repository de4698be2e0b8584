/*
 * Checks which source answers a lookup: the cached copy, the shipped copy, the file store's
 * address, or the text "Error" when none of them can. Most tests lay out files and descriptors,
 * start up offline, optionally go online, and then compare the paths they get. The downloader's
 * queue shows the side effect of a lookup, namely which cached files are to be fetched again.
 * uriPrefix and localFilesMode are static and outlast a test, so the tests that change them also
 * put them back.
 */
#include "app/DynamicCache/ContentFixture.h"

#include "DynamicCache/FileVersionUtil.h"
#include "DynamicCache/PIOCDNPathResolver.h"
#include "DynamicCache/RelativePathProcessor.h"
#include "platform/core/ResetRegistry.h"
#include "util/PlatformUtils.h"

using namespace content_test;
using zarrow::CachePathResolver;
using zarrow::FileVersionUtil;
using zarrow::PathResolver;
using zarrow::PlatformUtils;

namespace {

// Gives the fixture tests a suite name of their own, because GoogleTest doesn't allow TEST and
// TEST_F in one suite.
class PathResolverTest : public ContentTest {};

} // namespace

TEST(PathResolver, ThePlainResolverPutsThePrefixInFront) {
    PathResolver plain;
    EXPECT_EQ(plain.getPath(V + "a.xml"), V + "a.xml");
    PathResolver::uriPrefix = "app:/";
    EXPECT_EQ(plain.getPath(V + "a.xml"), "app:/" + V + "a.xml");
    // The prefix is shared by the whole process and would otherwise show up in the paths of later
    // tests.
    PathResolver::uriPrefix.clear();
}

TEST_F(PathResolverTest, OfflineTheCacheComesFirstThenTheShippedFilesElseError) {
    ship({{"both.xml", "shipped"}, {"shipped.xml", "s"}, {"atlas/android_16_9/a.png", "png"}});
    // both.xml has different text in each place, and the cached copy wins. Offline there is no
    // backend checksum that could mark it as stale.
    cached({{"both.xml", "cached"}, {"cached.xml", "c"}});
    startUp();
    // Offline nothing is ever queued, connected or not.
    services_->online = true;
    EXPECT_EQ(getPath(V + "both.xml"), inCache("both.xml"));
    EXPECT_EQ(getPath(V + "cached.xml"), inCache("cached.xml"));
    EXPECT_EQ(getPath(V + "shipped.xml"), shipped("shipped.xml"));
    EXPECT_EQ(getPath(V + "atlas/android_16_9/a.png"), shipped("atlas/android_16_9/a.png"));
    EXPECT_EQ(getPath(V + "nowhere.xml"), "Error");
    // A path ending in .dxt comes back unchanged when nobody holds it, while others give "Error".
    // Only the ending counts, as nowhere.dxt.xml on the next line shows.
    EXPECT_EQ(getPath(V + "nowhere.dxt"), V + "nowhere.dxt");
    EXPECT_EQ(getPath(V + "nowhere.dxt.xml"), "Error");
    EXPECT_TRUE(downloader_->queuedFiles().empty());
    EXPECT_EQ(CachePathResolver::inSlot()->getCDNPath(V + "both.xml"), std::nullopt);
}

TEST_F(PathResolverTest, AListedFileMissingOnDiskFallsToTheNextSource) {
    ship({{"gone.xml", "shipped"}});
    // Records gone.xml in the cache without writing the file, so the cache lists something it
    // can't serve.
    cached({}, {{"gone.xml", md5("cached")}});
    startUp();
    // Removed after start-up, so the shipped descriptor still lists it. A listing alone must not
    // be enough: the lookup has to notice that the file is gone and move on.
    fs::remove(shippedDir() / "gone.xml");
    EXPECT_EQ(getPath(V + "gone.xml"), "Error");
    goOnline({{"gone.xml", md5("cached")}});
    EXPECT_EQ(getPath(V + "gone.xml"), storeUrl("gone.xml"));
}

TEST_F(PathResolverTest, OnlineAPathNobodyHoldsComesFromTheFileStore) {
    startUp();
    goOnline({{"levels/l1.bin", md5("x")}});
    EXPECT_EQ(getPath(V + "levels/l1.bin"), storeUrl("levels/l1.bin"));
    // The backend's list doesn't limit the file store: a path it doesn't mention still gets an
    // address.
    EXPECT_EQ(getPath(V + "levels/unlisted.bin"), storeUrl("levels/unlisted.bin"));
    // Without the version folder, "content" gains it.
    EXPECT_EQ(getPath("content/music/a.mp3"), STORE + "/ZarrowProd/" + V + "music/a.mp3");
    EXPECT_EQ(CachePathResolver::inSlot()->getCDNPath(V + "x.xml"), storeUrl("x.xml"));
    // The shipped files still come first.
    EXPECT_EQ(getPath(V + "viewConfig.xml"), shipped("viewConfig.xml"));
}

TEST_F(PathResolverTest, VersionedNamesAreUsedOnlyWhenTheBackendListsThem) {
    // The version goes in front of the extension: with 1.65, a request for ZRWmap.swfpck is
    // answered by ZRWmap.1.65.swfpck.
    const std::string versioned = "ZRWmap." + zarrow::Constants::VERSION + ".swfpck";
    ship({{versioned, "shipped map"}});
    cached({{"cached." + zarrow::Constants::VERSION + ".xml", "c"}});
    startUp();
    goOnline({{versioned, md5("shipped map")},
              {"cached." + zarrow::Constants::VERSION + ".xml", md5("c")},
              {"remote." + zarrow::Constants::VERSION + ".bin", md5("r")},
              {"plain.bin", md5("p")}});
    EXPECT_EQ(getPath(V + "ZRWmap.swfpck"), shipped(versioned));
    EXPECT_EQ(getPath(V + "cached.xml"), inCache("cached." + zarrow::Constants::VERSION + ".xml"));
    EXPECT_EQ(getPath(V + "remote.bin"), storeUrl("remote." + zarrow::Constants::VERSION + ".bin"));
    // The backend lists only the plain name here, so no version is inserted.
    EXPECT_EQ(getPath(V + "plain.bin"), storeUrl("plain.bin"));
    // A name without an extension comes back as it was given.
    EXPECT_EQ(FileVersionUtil::GetVersionedPath(V + "noextension", nullptr), V + "noextension");
}

TEST_F(PathResolverTest, AStaleCachedFileIsServedAndQueuedOnceWhileConnected) {
    // Both files match the cache's own records. Only stale.xml differs from what the backend lists
    // below, so it is outdated but not damaged.
    cached({{"stale.xml", "old"}, {"fresh.xml", "same"}});
    startUp();
    goOnline({{"stale.xml", md5("new")}, {"fresh.xml", md5("same")}});
    // The resolver and its client stay the same, so the empty queue below comes from connected()
    // being asked at lookup time.
    services_->online = false;
    EXPECT_EQ(getPath(V + "stale.xml"), inCache("stale.xml"));
    EXPECT_TRUE(downloader_->queuedFiles().empty());
    services_->online = true;
    EXPECT_EQ(getPath(V + "stale.xml"), inCache("stale.xml"));
    // The repeated lookup must not add a second download. The queue checked below holds stale.xml
    // once, and fresh.xml not at all.
    EXPECT_EQ(getPath(V + "stale.xml"), inCache("stale.xml"));
    EXPECT_EQ(getPath(V + "fresh.xml"), inCache("fresh.xml"));
    EXPECT_EQ(downloader_->queuedFiles(), std::vector<std::string>{V + "stale.xml"});
}

TEST_F(PathResolverTest, ADamagedCachedFileGivesWayToTheShippedCopyAndIsFetchedAgain) {
    ship({{"level.bin", "good"}});
    cached({{"level.bin", "good"}, {"extra.bin", "extra"}});
    // Overwrites the files after cached() has recorded their digests, so they no longer match the
    // cache's own records. That is what separates damage from staleness, where the old file would
    // still be served.
    put(cacheDir() / "level.bin", "damaged on disk");
    put(cacheDir() / "extra.bin", "damaged too");
    startUp();
    goOnline({{"level.bin", md5("good")}, {"extra.bin", md5("extra")}});
    EXPECT_EQ(getPath(V + "level.bin"), shipped("level.bin"));
    // With no shipped copy to fall back on, this one goes to the file store.
    EXPECT_EQ(getPath(V + "extra.bin"), storeUrl("extra.bin"));
    // The bad entries are gone from the cache's descriptor, on disk too, and good copies are on their way.
    EXPECT_EQ(writer().localFolderDescriptor().getMD5(V + "level.bin"), std::nullopt);
    // Read from disk as well, because a change made only in memory would leave the bad entry there
    // for the next start.
    const auto onDisk = zarrow::FolderDescriptor::parse(slurp(cacheDir() / "descriptor.xml"), "cache");
    EXPECT_EQ(onDisk.getMD5(V + "level.bin"), std::nullopt);
    // The queue follows the order of the lookups above.
    EXPECT_EQ(downloader_->queuedFiles(), (std::vector<std::string>{V + "level.bin", V + "extra.bin"}));
}

// Two steps up from the version folder lead to secret.txt in the app and cache roots. The files
// exist and both descriptors list them with the right digests, so only a check of the path itself
// can refuse them.
TEST_F(PathResolverTest, DescriptorEntriesCannotReachOutsideTheirFolders) {
    put(m_app.path() / "secret.txt", "app secret");
    put(m_cache.path() / "secret.txt", "cache secret");
    ship({});
    zarrow::FolderDescriptor shippedDescriptor;
    shippedDescriptor.addEntry(V + "../../secret.txt", md5("app secret"));
    put(shippedDir() / "descriptor.xml", shippedDescriptor.toXml());
    cached({}, {{"../../secret.txt", md5("cache secret")}});
    startUp();
    EXPECT_EQ(getPath(V + "../../secret.txt"), "Error");
}

TEST_F(PathResolverTest, TheUpToDateTestNeedsTheBackendDescriptor) {
    cached({{"same.xml", "s"}, {"old.xml", "o"}});
    startUp();
    // Without a backend descriptor there is nothing to compare with, so even an intact cached file
    // has an unknown status.
    EXPECT_EQ(FileVersionUtil::isFileUpToDateInCache(V + "same.xml"), FileVersionUtil::FILE_STATUS_UNKNOWN);
    goOnline({{"same.xml", md5("s")}, {"old.xml", md5("new")}});
    EXPECT_EQ(FileVersionUtil::isFileUpToDateInCache(V + "same.xml"), FileVersionUtil::FILE_UP_TO_DATE);
    EXPECT_EQ(FileVersionUtil::isFileUpToDateInCache(V + "old.xml"), FileVersionUtil::FILE_NOT_UP_TO_DATE);
    // Neither the cache nor the backend knows this file. Once the descriptor is there, that counts
    // as not up to date, not as unknown.
    EXPECT_EQ(FileVersionUtil::isFileUpToDateInCache(V + "never.xml"), FileVersionUtil::FILE_NOT_UP_TO_DATE);
}

TEST_F(PathResolverTest, AFailedOrUnreadableDescriptorKeepsTheOfflineSources) {
    startUp();
    // The client is set by hand because goOnline() expects the descriptor to arrive.
    services_->client = std::make_shared<FakeFileStore>(STORE);
    // The second round delivers a response whose text can't be parsed. It has to end like a
    // network failure: one call to the error callback, no descriptor, and "Error" for an unknown
    // path instead of a store address, although a client is present.
    for (const bool malformed : {false, true}) {
        SCOPED_TRACE(malformed ? "malformed" : "failed");
        auto resolver = std::make_unique<CachePathResolver>(services_->client);
        auto* raw = resolver.get();
        PathResolver::install(std::move(resolver));
        int errors = 0;
        raw->init([] { FAIL() << "no completion expected"; }, [&](const zarrow::platform::HttpError&) { ++errors; });
        EXPECT_EQ(http_->request(http_->lastPending()).url, STORE + "/ZarrowProd/" + V + "descriptor.xml");
        if (malformed) {
            http_->answer(http_->lastPending(), "<folder name='v1.65'><file");
        } else {
            http_->fail(http_->lastPending(), {zarrow::platform::HttpError::Kind::Network, "down", 0});
        }
        http_->poll();
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(raw->descriptor(), nullptr);
        EXPECT_EQ(getPath(V + "unknown.xml"), "Error");
    }
}

TEST_F(PathResolverTest, AResolverDroppedBeforeItsDescriptorArrivesIsNotCalledBack) {
    startUp();
    services_->client = std::make_shared<FakeFileStore>(STORE);
    auto resolver = std::make_unique<CachePathResolver>(services_->client);
    bool called = false;
    resolver->init([&] { called = true; }, [&](const zarrow::platform::HttpError&) { called = true; });
    // Noted before the reset, while the request is still pending, so that its cancellation can be
    // checked afterwards.
    const size_t request = http_->lastPending();
    resolver.reset();
    EXPECT_TRUE(http_->cancelled(request));
    // Gives a late callback the chance to run. The flag stays false only if dropping the resolver
    // really cut the connection.
    http_->poll();
    EXPECT_FALSE(called);
}

TEST_F(PathResolverTest, InLocalFilesModeThePathItselfTakesTheFileStoresPlace) {
    ship({{"shipped.xml", "s"}});
    startUp();
    PathResolver::localFilesMode = true;
    goOnline({{"remote.xml", md5("r")}});
    EXPECT_EQ(getPath(V + "shipped.xml"), shipped("shipped.xml"));
    EXPECT_EQ(getPath(V + "remote.xml"), V + "remote.xml");
    // Nothing to download from, and a path that leaves the folder is served by nobody.
    EXPECT_EQ(CachePathResolver::inSlot()->getCDNPath(V + "remote.xml"), std::nullopt);
    EXPECT_EQ(getPath(V + "../../secret.txt"), "Error");
    // Resets the static mode for the tests that follow. The checks above use EXPECT, which doesn't
    // end the test on failure, so this line is still reached.
    zarrow::platform::ResetRegistry::resetAll();
    EXPECT_FALSE(PathResolver::localFilesMode);
}

TEST(PathProcessors, TheRelativeProcessorServesOnlyPathsInsideItsFolder) {
    zarrow::RelativePathProcessor relative;
    EXPECT_EQ(relative.changePath(V + "Langs/supported.txt"), V + "Langs/supported.txt");
    // Covers an empty path, an absolute one, one that climbs out, an empty part and an embedded
    // null character. The last needs its explicit length of 3, since a string built from the
    // literal alone would stop at "a".
    const std::vector<std::string> unsafe = {"", "/etc/passwd", V + "../../x", V + "a//b", std::string("a\0b", 3)};
    for (const std::string& path : unsafe) {
        SCOPED_TRACE(path);
        EXPECT_EQ(relative.changePath(path), std::nullopt);
    }
}

TEST(PathProcessors, TheWebResolverAsksTheFileStoreBelowTheGamesFolder) {
    zarrow::PIOCDNPathResolver resolver(std::make_shared<FakeFileStore>(STORE));
    EXPECT_EQ(resolver.getPath(V + "levels/l1.bin"), STORE + "/ZarrowProd/" + V + "levels/l1.bin");
    // Set after the resolver was made, and the same object then answers differently, so the mode
    // is read at each lookup.
    PathResolver::localFilesMode = true;
    EXPECT_EQ(resolver.getPath(V + "levels/l1.bin"), V + "levels/l1.bin");
    EXPECT_EQ(resolver.getPath(V + "../../secret.txt"), "Error");
    zarrow::platform::ResetRegistry::resetAll();
}

TEST(PlatformUtils, ReplacesTheFirstOccurrenceOfEachPlaceholder) {
    const std::string v = zarrow::Constants::VERSION;
    struct Case {
        const char* path;
        bool large;
        std::string expanded;
        std::string extended;
    };
    // Each placeholder is replaced once, so a second one of the same kind stays in the text. The
    // replacement for [HRES] brings its own slash, which turns a/[HRES]b into a/Iphone/b. Only
    // expandExtended() also fills in [VERSION], again just the first.
    const Case cases[] = {
        {"a/[HRES]b/[PLATFORM]/[PLATFORM]", false, "a/Iphone/b/android_16_9/[PLATFORM]",
         "a/Iphone/b/android_16_9/[PLATFORM]"},
        {"[HRES][HRES]x", true, "1024/[HRES]x", "1024/[HRES]x"},
        {"content/v[VERSION]/[PLATFORM]/[VERSION]", true, "content/v[VERSION]/android_16_9/[VERSION]",
         "content/v" + v + "/android_16_9/[VERSION]"},
        {"plain/path.xml", false, "plain/path.xml", "plain/path.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PlatformUtils::expand(c.path, c.large), c.expanded);
        EXPECT_EQ(PlatformUtils::expandExtended(c.path, c.large), c.extended);
    }
}

TEST(PlatformUtils, FoldersFollowTheBuildPlatform) {
    struct Case {
        std::string platform;
        bool large;
        const char* resolution;
        const char* folder;
    };
    // The large flag matters only for Android, where it picks 1024/ over Iphone/. Resolution
    // folders end in a slash or are empty, so they can be put directly before a name, while
    // platform folders carry no slash.
    const Case cases[] = {
        {"Android", false, "Iphone/", "android_16_9"}, {"Android", true, "1024/", "android_16_9"},
        {"IOS", false, "1024/", "ipad"},               {"IOS", true, "1024/", "ipad"},
        {"Facebook", false, "", "web"},                {"testerApp", true, "", "web"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform + (c.large ? " large" : ""));
        EXPECT_EQ(PlatformUtils::resolutionFolder(c.platform, c.large), c.resolution);
        EXPECT_EQ(PlatformUtils::platformFolder(c.platform, c.large), c.folder);
    }
}
