// The content folder that the build ships, read the way the game reads it: the descriptor the content tools wrote
// lists every file with its digest for the game's reader, and every shipped file, the built-in sounds included,
// resolves to itself through the offline resolver with the build tree as the app directory.
#include "app/DynamicCache/ContentFixture.h"

#include <cstdlib>

using namespace content_test;

TEST(ShippedContent, EveryShippedFileIsListedAndResolvesToItself) {
    // CTest runs the tests in the build directory.
    const char* build = std::getenv("ZARROW_BUILD_DIR");
    const fs::path appDir = fs::absolute(build ? fs::path(build) : fs::current_path());
    const fs::path root = appDir / zarrow::Constants::CONTENT / ("v" + zarrow::Constants::VERSION);
    if (!fs::exists(root / "descriptor.xml")) GTEST_SKIP() << "no content folder built in " << appDir;

    TempDataDirectory cache;
    auto files = std::make_unique<zarrow::platform::FileSystem>();
    files->setAppDirectory(appDir);
    files->setCacheDirectory(cache.path());
    auto previous = zarrow::platform::FileSystem::install(std::move(files));
    zarrow::CacheWriter::install(std::make_unique<zarrow::MobileCacheWriter>());
    zarrow::PathResolver::install(std::make_unique<zarrow::CachePathResolver>());

    const auto descriptor = zarrow::FolderDescriptor::parse(slurp(root / "descriptor.xml"), "descriptor.xml");
    size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        ++count;
        const std::string path = V + fs::relative(entry.path(), root).generic_string();
        SCOPED_TRACE(path);
        const auto digest = descriptor.getMD5(path);
        ASSERT_TRUE(digest);
        if (entry.path().filename() != "descriptor.xml") {
            EXPECT_EQ(*digest, md5(slurp(entry.path())));
        }
        EXPECT_EQ(zarrow::PathResolver::i().getPath(path), entry.path().string());
    }
    EXPECT_GT(count, 1u);
    for (const auto& sound : zarrow::Constants::embeddedSounds()) {
        const std::string location = zarrow::PathResolver::i().getPath(V + "embedded/sounds/" + sound.soundId + ".wav");
        EXPECT_TRUE(fs::is_regular_file(location)) << sound.name << " resolves to " << location;
    }

    zarrow::PathResolver::install(nullptr);
    zarrow::CacheWriter::install(nullptr);
    zarrow::platform::FileSystem::install(std::move(previous));
}
