/*
 * Drives the cache writer through storing, refusing and failing, and compares three things: the
 * bytes on disk, the record in memory and the descriptor.xml written beside the files. A file
 * system that logs writes and can fail one file name stands in for the plain one, so the order of
 * writes and the state after a failed write can be seen. The rule behind most cases is that a
 * record must never claim bytes whose storing failed.
 */
#include "app/DynamicCache/ContentFixture.h"

using namespace content_test;
using zarrow::CacheWriter;
using zarrow::MobileCacheWriter;
using zarrow::platform::FileSystem;

namespace {

std::vector<uint8_t> bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Records the file name of every write, and fails the writes of one file name when asked.
class RecordingFileSystem : public FileSystem {
public:
    // File names in the order the writes were tried, including those that were made to fail.
    std::vector<std::string> writes;
    std::string failing;

    void writeBytes(const fs::path& path, std::span<const uint8_t> data) override {
        writes.push_back(path.filename().string());
        // Thrown before the real write, so a failure leaves the earlier bytes untouched, as if the
        // disk had been full from the start.
        if (path.filename() == failing) throw zarrow::platform::FileError(path.string() + ": disk full", path);
        FileSystem::writeBytes(path, data);
    }
};

// Swaps the recording file system in after the base fixture has set up its folders, and gives it
// the same two directories. The slot owns it; files_ is a plain pointer into it, valid until the
// destructor puts the earlier file system back.
class CacheWriterTest : public ContentTest {
protected:
    CacheWriterTest() {
        auto files = std::make_unique<RecordingFileSystem>();
        files->setAppDirectory(m_app.path());
        files->setCacheDirectory(m_cache.path());
        files_ = files.get();
        m_plain = FileSystem::install(std::move(files));
    }
    ~CacheWriterTest() override { FileSystem::install(std::move(m_plain)); }

    void store(const std::string& path, const std::string& text) { writer().cacheBinary(path, bytes(text)); }
    std::optional<std::string> recorded(const std::string& path) { return writer().localFolderDescriptor().getMD5(path); }
    // Parses the descriptor afresh from disk, so it shows what a later start would find, whereas
    // recorded() asks the writer's own copy in memory.
    std::optional<std::string> recordedOnDisk(const std::string& path) {
        return zarrow::FolderDescriptor::parse(slurp(cacheDir() / "descriptor.xml"), "cache").getMD5(path);
    }

    RecordingFileSystem* files_ = nullptr;

private:
    std::unique_ptr<FileSystem> m_plain;
};

} // namespace

TEST(CacheWriter, TheSlotIsEmptyUntilAWriterIsInstalledAndTheBaseDoesNothing) {
    EXPECT_EQ(CacheWriter::i(), nullptr);
    CacheWriter base;
    EXPECT_TRUE(base.isFilePresent("anything"));
    base.cacheBinary("content/v1.65/x", bytes("x"));
}

TEST_F(CacheWriterTest, StoresTheFileBeforeRecordingItAndSkipsEqualBytes) {
    startUp();
    // Drops whatever was logged up to here, so that the list holds the writes of store() alone.
    files_->writes.clear();
    store(V + "atlas/[PLATFORM]/a.png", "png");
    const std::string path = V + "atlas/android_16_9/a.png";
    // The order matters: if the run ended between the two writes, the descriptor would not yet
    // name the new file.
    EXPECT_EQ(files_->writes, (std::vector<std::string>{"a.png", "descriptor.xml"}));
    EXPECT_EQ(slurp(cacheDir() / "atlas/android_16_9/a.png"), "png");
    EXPECT_EQ(recorded(path), md5("png"));
    EXPECT_EQ(recordedOnDisk(path), md5("png"));
    EXPECT_TRUE(writer().isFilePresent(path));

    files_->writes.clear();
    // The path with the platform already filled in means the same entry as the one with
    // [PLATFORM]. Its MD5 is equal, so neither the file nor the descriptor is written again.
    store(path, "png");
    EXPECT_TRUE(files_->writes.empty());
    store(path, "png v2");
    EXPECT_EQ(files_->writes.size(), 2u);
    EXPECT_EQ(recordedOnDisk(path), md5("png v2"));

    // A new writer reads what the last one recorded.
    CacheWriter::install(std::make_unique<MobileCacheWriter>());
    EXPECT_EQ(recorded(path), md5("png v2"));
}

TEST_F(CacheWriterTest, RefusesPathsOutsideTheCacheAndItsOwnDescriptor) {
    startUp();
    files_->writes.clear();
    // One path climbs out by "..", one is absolute and one has an empty segment. The last two name
    // the descriptor itself, once directly and once through "./", so comparing the plain text of
    // the path would not be enough.
    for (const std::string& path : {V + "../../outside.bin", std::string("/etc/outside.bin"), V + "a//b.bin",
                                    V + "descriptor.xml", V + "./descriptor.xml"}) {
        SCOPED_TRACE(path);
        store(path, "bytes");
        EXPECT_EQ(recorded(path), std::nullopt);
        EXPECT_FALSE(writer().isFilePresent(path));
    }
    EXPECT_TRUE(files_->writes.empty());
    EXPECT_FALSE(fs::exists(m_cache.path() / "outside.bin"));
}

TEST_F(CacheWriterTest, AFailedWriteLeavesTheRecordAsTheDiskHasIt) {
    cached({{"level.bin", "old"}});
    startUp();
    files_->failing = "level.bin";
    // The file error does not come out of store(): the writer absorbs it and keeps the old record,
    // and the next store works as usual.
    store(V + "level.bin", "new");
    EXPECT_EQ(recorded(V + "level.bin"), md5("old"));
    EXPECT_EQ(slurp(cacheDir() / "level.bin"), "old");
    store(V + "other.bin", "other");
    EXPECT_EQ(recorded(V + "other.bin"), md5("other"));

    // The file is replaced but the descriptor cannot be: the old record stays, so the next read of the entry finds
    // the mismatch and drops it instead of serving bytes nobody recorded.
    files_->failing = "descriptor.xml";
    store(V + "level.bin", "new");
    EXPECT_EQ(slurp(cacheDir() / "level.bin"), "new");
    EXPECT_EQ(recorded(V + "level.bin"), md5("old"));
    store(V + "fresh.bin", "fresh");
    EXPECT_EQ(recorded(V + "fresh.bin"), std::nullopt);
    // Needed before the read below, because dropping the mismatched record rewrites the
    // descriptor.
    files_->failing.clear();
    EXPECT_EQ(getPath(V + "level.bin"), "Error");
    EXPECT_EQ(recordedOnDisk(V + "level.bin"), std::nullopt);
}

TEST_F(CacheWriterTest, ChecksDownloadsAgainstTheBackendAndStoresVersionedNames) {
    // With version 1.65 this is "map.1.65.swfpck". The backend lists that name while callers store
    // "map.swfpck", so the writer has to translate the name before it looks up the MD5 and before
    // it writes.
    const std::string versioned = "map." + zarrow::Constants::VERSION + ".swfpck";
    startUp();
    goOnline({{versioned, md5("good map")}, {"level.bin", md5("good level")}});
    store(V + "level.bin", "damaged level");
    store(V + "map.swfpck", "damaged map");
    // Bytes whose MD5 differs from the backend's leave neither a record nor a file behind.
    EXPECT_EQ(recorded(V + "level.bin"), std::nullopt);
    EXPECT_EQ(recorded(V + versioned), std::nullopt);
    EXPECT_FALSE(fs::exists(cacheDir() / "level.bin"));

    store(V + "level.bin", "good level");
    store(V + "map.swfpck", "good map");
    EXPECT_EQ(recorded(V + "level.bin"), md5("good level"));
    EXPECT_EQ(recorded(V + versioned), md5("good map"));
    EXPECT_EQ(slurp(cacheDir() / versioned), "good map");
    EXPECT_EQ(getPath(V + "map.swfpck"), inCache(versioned));

    // Nothing to check a file against that the backend does not list: it is kept as it came.
    store(V + "story/unlisted.png", "picture");
    EXPECT_EQ(recorded(V + "story/unlisted.png"), md5("picture"));
}

TEST_F(CacheWriterTest, AMalformedCacheDescriptorCountsAsAnEmptyCache) {
    cached({{"kept.bin", "k"}});
    // Cut off inside an attribute, so it cannot be parsed. kept.bin still lies on disk but is no
    // longer served without its record, and the next store writes a whole descriptor again.
    put(cacheDir() / "descriptor.xml", "<folder name=\"v1.65\"><file name=\"kept.bin\" md5=");
    startUp();
    EXPECT_EQ(recorded(V + "kept.bin"), std::nullopt);
    EXPECT_EQ(getPath(V + "kept.bin"), "Error");
    store(V + "new.bin", "n");
    EXPECT_EQ(recordedOnDisk(V + "new.bin"), md5("n"));
}
