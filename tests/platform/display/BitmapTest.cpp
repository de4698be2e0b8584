/*
 * Runs a table of named writes, each on a fresh pair of copies of one constant source, and
 * compares sharing and contents around the write. A bitmap without copies is then checked to keep
 * its buffer.
 */
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zarrow::platform {
namespace {

// Copies share their pixels until one is written to; whichever operation writes, the other copy keeps its own.
TEST(Bitmap, AWriteToOneCopyLeavesTheOthersPixelsAlone) {
    const Bitmap source = [] {
        Bitmap b(3, 2, 0xff102030);
        b.setPixel32(2, 1, 0xffa0b0c0);
        return b;
    }();
    const Bitmap stamp(1, 1, 0xff00ff00);
    // Each entry must really change a pixel, since the loop expects the contents to differ. For
    // example, row(1)[2] clears the marked pixel (2, 1), which the kept copy must still hold.
    const std::vector<std::pair<std::string, std::function<void(Bitmap&)>>> writes{
        {"setPixel32", [](Bitmap& b) { b.setPixel32(0, 0, 0xffffffff); }},
        {"fillRect", [](Bitmap& b) { b.fillRect(Rectangle(0, 0, 2, 2), 0x80ffffff); }},
        {"copyPixels", [&](Bitmap& b) { b.copyPixels(stamp, Rectangle(0, 0, 1, 1), Point(1, 1)); }},
        {"data", [](Bitmap& b) { b.data()[1] = 0; }},
        {"row", [](Bitmap& b) { b.row(1)[2] = 0; }},
    };
    for (const auto& [name, write] : writes) {
        Bitmap kept = source;
        Bitmap written = source;
        EXPECT_TRUE(written.sharesPixelsWith(kept)) << name;
        write(written);
        EXPECT_FALSE(written.sharesPixelsWith(kept)) << name;
        EXPECT_NE(written.toStraightRgba(), kept.toStraightRgba()) << name;
        EXPECT_EQ(kept.toStraightRgba(), source.toStraightRgba()) << name;
        EXPECT_EQ(kept.getPixel32(2, 1), 0xffa0b0c0u) << name;
    }
    Bitmap alone(2, 2);
    // Had setPixel32 moved the pixels to a new buffer, the address would differ here.
    const uint32_t* before = alone.data();
    alone.setPixel32(0, 0, 0xffffffff);
    EXPECT_EQ(alone.data(), before) << "pixels nobody shares are written in place";
    EXPECT_EQ(Bitmap().data(), nullptr);
}

} // namespace
} // namespace zarrow::platform
