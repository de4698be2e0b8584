/*
 * Compares a rendered bitmap with its stored picture through a gtest check, so a test body calls
 * it once for each picture. The stored path starts at the folder in ZARROW_TEST_DATA, or at a path
 * relative to the working directory when that is unset.
 */
#pragma once

// Golden pictures of the board views: tests/data/gameplay/golden/<name>.png, compared with a tolerance;
// ZARROW_UPDATE_GOLDEN=1 writes them instead. A mismatch leaves <name>.actual.png in the build folder.

#include "gameplay/support/ViewFixture.h"

#include "platform/display/Bitmap.h"
#include "platform/display/ImageCompare.h"
#include "platform/display/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zarrow::testing {

inline void expectMatchesBoardGolden(const platform::Bitmap& actual, const std::string& name) {
    const char* data = std::getenv("ZARROW_TEST_DATA");
    const std::string path = std::string(data ? data : "tests/data") + "/gameplay/golden/" + name + ".png";
    // Just the first character is looked at, and this branch returns before any comparison, so an
    // updating run cannot report a mismatch.
    if (const char* update = std::getenv("ZARROW_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        platform::PngCodec::writeFile(actual, path);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "no golden picture " << path;
    const auto d = platform::test::compare(actual, platform::PngCodec::readFile(path));
    // Both limits are inclusive: a mean of exactly 1.5 passes, while 1.6 fails even when the sizes
    // match.
    const bool ok = d.sizeMatches && d.mean <= 1.5 && d.farShare <= 0.003;
    if (!ok) platform::PngCodec::writeFile(actual, (viewBuildDirectory() / (name + ".actual.png")).string());
    EXPECT_TRUE(ok) << name << ": mean " << d.mean << ", far share " << d.farShare;
}

} // namespace zarrow::testing
