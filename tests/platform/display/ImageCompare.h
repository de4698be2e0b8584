/*
 * Measures how far a drawn picture is from a stored golden PNG and fails the running test when the
 * two drift too far apart. expectMatchesGolden builds the path from dataDir, then either rewrites
 * the golden picture or hands both bitmaps to compare and holds the resulting Difference against
 * its limits. The environment is read on each call, so a run can be switched without a rebuild.
 */
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/PngCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zarrow::platform::test {

struct Difference {
    double mean = 0;       // mean absolute channel difference, 0..255
    double farShare = 0;   // share of pixels with a channel off by more than `far`
    bool sizeMatches = true;
};

// Differences are summed over all four channels of unpremultiplied pixels, so mean divides by n *
// 4: one channel off by 8 in a picture of two pixels gives 8 / 8 = 1. A pixel is far only above
// the limit: with 40, a worst channel of 41 counts and 40 does not.
inline Difference compare(const Bitmap& a, const Bitmap& b, int32_t far = 40) {
    Difference d;
    if (a.width() != b.width() || a.height() != b.height()) {
        d.sizeMatches = false;
        return d;
    }
    double sum = 0;
    size_t farCount = 0;
    const size_t n = size_t(a.width()) * a.height();
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = Bitmap::unpremultiply(a.data()[i]), q = Bitmap::unpremultiply(b.data()[i]);
        int32_t worst = 0;
        for (int s = 0; s < 32; s += 8) {
            int32_t diff = std::abs(int32_t((p >> s) & 0xff) - int32_t((q >> s) & 0xff));
            sum += diff;
            worst = std::max(worst, diff);
        }
        if (worst > far) ++farCount;
    }
    d.mean = sum / double(n * 4);
    d.farShare = double(farCount) / double(n);
    return d;
}

inline std::string dataDir() {
    const char* dir = std::getenv("ZARROW_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/display";
}

// Compares with tests/data/display/golden/<name>.png. ZARROW_UPDATE_GOLDEN=1 writes the picture there instead.
// A mismatch leaves the picture beside the build for a look.
inline void expectMatchesGolden(const Bitmap& actual, const std::string& name, double maxMean = 1.5,
                                double maxFarShare = 0.003) {
    const std::string path = dataDir() + "/golden/" + name + ".png";
    if (const char* update = std::getenv("ZARROW_UPDATE_GOLDEN"); update && *update == '1') {
        std::filesystem::create_directories(dataDir() + "/golden");
        PngCodec::writeFile(actual, path);
        return;
    }
    if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << "no golden picture " << path << " (run once with ZARROW_UPDATE_GOLDEN=1)";
        return;
    }
    Difference d = compare(actual, PngCodec::readFile(path));
    // compare leaves mean and farShare at 0 when the sizes differ, so sizeMatches has to be tested
    // as well.
    bool ok = d.sizeMatches && d.mean <= maxMean && d.farShare <= maxFarShare;
    if (!ok) {
        const char* build = std::getenv("ZARROW_BUILD_DIR");
        std::string out = std::string(build ? build : ".") + "/" + name + ".actual.png";
        PngCodec::writeFile(actual, out);
        ADD_FAILURE() << name << ": mean difference " << d.mean << ", far pixels " << d.farShare * 100
                      << "% (size " << (d.sizeMatches ? "matches" : "differs") << "); picture in " << out;
    }
}

} // namespace zarrow::platform::test
