/*
 * Tests file access below a temporary folder: path checking, whole-file reads and writes,
 * listings, error reports and the configurable directories. Rejected content paths raise PathError
 * and failed operations raise FileError, and both carry the path concerned. The last test changes
 * an environment variable and the shared instance, and puts both back before it ends.
 */
#include "platform/device/FileSystem.h"

#include "platform/device/TempDataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using zarrow::platform::FileError;
using zarrow::platform::FileSystem;
using zarrow::platform::PathError;
namespace fs = std::filesystem;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    // Has to be declared before m_root, which is a reference into it. GoogleTest builds a new
    // fixture for each test, so no files carry over.
    TempDataDirectory m_directory;
    const fs::path& m_root = m_directory.path();
    FileSystem m_files;
};

} // namespace

TEST_F(FileSystemTest, ContentPathsMustStayInsideTheirFolder) {
    EXPECT_EQ(FileSystem::resolveInside(m_root, "content/v1.65/Langs/en_US.lng"),
              m_root / "content/v1.65/Langs/en_US.lng");
    // Dots are fine as a "." segment or inside a name, and the result is joined as written,
    // without being normalized.
    EXPECT_EQ(FileSystem::resolveInside(m_root, "a/./b..c/.hidden"), m_root / "a/./b..c/.hidden");
    // Any ".." segment is refused, even in "a/..", which would not leave the folder. Empty
    // segments, a trailing slash and an absolute path fail as well. The last entry needs its
    // explicit length of 3 to keep the zero byte inside the string.
    const std::string unsafe[] = {"", "/etc/passwd", "../x", "a/../../x", "a/..", "a//b", "a/", std::string("a\0b", 3)};
    for (const std::string& path : unsafe) {
        try {
            FileSystem::resolveInside(m_root, path);
            ADD_FAILURE() << "accepted " << path;
        } catch (const PathError& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_NE(std::string(e.what()).find("unsafe content path"), std::string::npos);
        }
    }
}

TEST_F(FileSystemTest, WritesReplaceAtomicallyAndReadBack) {
    const fs::path file = m_root / "cache/content/v1.65/descriptor.xml";
    // None of the parent folders exists yet, so the write has to create them.
    m_files.writeText(file, "first");
    m_files.writeText(file, "\xEF\xBB\xBFsecond");
    EXPECT_EQ(m_files.readText(file), "second");
    // readText drops the byte order mark while readBytes keeps it: 3 bytes of mark plus 6 of
    // "second" make 9.
    EXPECT_EQ(m_files.readBytes(file).size(), 9u);
    // No temporary file is left beside it, and the file is readable by others like any cache file.
    EXPECT_EQ(m_files.list(file.parent_path()), (std::vector<std::string>{"descriptor.xml"}));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    const std::vector<uint8_t> bytes = {0, 1, 2, 255};
    m_files.writeBytes(m_root / "b.bin", bytes);
    EXPECT_EQ(m_files.readBytes(m_root / "b.bin"), bytes);
    // Writing no bytes still creates a file, since reading a missing one would throw.
    m_files.writeBytes(m_root / "empty", {});
    EXPECT_TRUE(m_files.readBytes(m_root / "empty").empty());
}

TEST_F(FileSystemTest, FailuresNameThePath) {
    const fs::path missing = m_root / "missing.txt";
    try {
        m_files.readText(missing);
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos);
    }
    EXPECT_THROW(m_files.readBytes(m_root), FileError); // a folder
    EXPECT_THROW(m_files.list(missing), FileError);
    m_files.writeText(m_root / "plain", "x");
    // "plain" is a regular file, so nothing can be created beneath it, neither a folder nor, in
    // the next check, a file with its parents.
    EXPECT_THROW(m_files.mkdirs(m_root / "plain/sub"), FileError);
    EXPECT_THROW(m_files.writeText(m_root / "plain/sub/f", "x"), FileError);
}

TEST_F(FileSystemTest, ExistsMkdirsAndSortedListing) {
    EXPECT_FALSE(m_files.exists(m_root / "a"));
    m_files.mkdirs(m_root / "a/b/c");
    // Repeating the call on existing folders succeeds.
    m_files.mkdirs(m_root / "a/b/c");
    EXPECT_TRUE(m_files.exists(m_root / "a/b/c"));
    m_files.writeText(m_root / "a/z.txt", "");
    m_files.writeText(m_root / "a/m.txt", "");
    // The names are bare and sorted, though z was written before m. The folder b is listed, but
    // its child c is not, so the listing does not descend.
    EXPECT_EQ(m_files.list(m_root / "a"), (std::vector<std::string>{"b", "m.txt", "z.txt"}));
}

TEST_F(FileSystemTest, DirectoriesAreSettableAndTheSlotIsReplaceable) {
    m_files.setAppDirectory(m_root / "app");
    m_files.setCacheDirectory(m_root / "cache");
    EXPECT_EQ(m_files.appDirectory(), m_root / "app");
    EXPECT_EQ(m_files.cacheDirectory(), m_root / "cache");

    const char* saved = std::getenv("XDG_CACHE_HOME");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards
    // that pointer only tells whether the variable had been set.
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_CACHE_HOME", "/var/tmp/xdg", 1);
    EXPECT_EQ(FileSystem::defaultCacheDirectory(), fs::path("/var/tmp/xdg/zarrow"));
    ::setenv("XDG_CACHE_HOME", "relative", 1); // not absolute, so ignored
    EXPECT_NE(FileSystem::defaultCacheDirectory(), fs::path("relative/zarrow"));
    if (saved) {
        ::setenv("XDG_CACHE_HOME", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_CACHE_HOME");
    }

    auto mine = std::make_unique<FileSystem>();
    // Ownership moves into the slot on install, so the address is kept to recognise the object
    // later.
    FileSystem* raw = mine.get();
    auto previous = FileSystem::install(std::move(mine));
    EXPECT_EQ(&FileSystem::i(), raw);
    const auto back = FileSystem::install(std::move(previous));
    EXPECT_EQ(back.get(), raw);
    // "back" still owns the object here, so a different instance cannot happen to have the same
    // address.
    EXPECT_NE(&FileSystem::i(), raw);
}
