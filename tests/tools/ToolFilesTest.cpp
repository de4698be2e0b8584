/*
 * Checks the size limit of a file reader on a real file, on an endless device and on a path that
 * does not exist. A size equal to the limit passes; one byte more throws a std::runtime_error
 * whose text gives the limit.
 */
#include "content/ToolFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zarrow::tools {
namespace {

using ::testing::HasSubstr;

TEST(ToolFiles, ReadsAtMostTheGivenSize) {
    const auto path = std::filesystem::temp_directory_path() / ("zarrow-toolfiles-" + std::to_string(::getpid()));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path, std::ios::binary) << std::string(100'000, 'a');
    EXPECT_EQ(readFile(path).size(), 100'000u);
    EXPECT_EQ(readFile(path, 100'000).size(), 100'000u);
    EXPECT_THAT([&] { readFile(path, 99'999); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("larger than 99999 bytes")));
    std::filesystem::remove(path);

    // A device that never ends stops at the limit.
    EXPECT_THAT([] { readFile("/dev/zero", 1 << 20); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("/dev/zero: larger than 1048576 bytes")));
    EXPECT_THAT([] { readFile("/nonexistent/zarrow"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
}

} // namespace
} // namespace zarrow::tools
