// JPEG pictures: what is written reads back close to the original, the loader's decoder is chosen by the first
// bytes, and broken or oversized data gives a clear error.
#include "platform/display/Bitmap.h"
#include "platform/display/JpegCodec.h"
#include "platform/display/PngCodec.h"
#include "platform/display/ResourceError.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zarrow::platform {
namespace {

Bitmap gradient() {
    Bitmap b(64, 32);
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 64; ++x)
            b.setPixel32(x, y, 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 8) << 8 | 0x40u);
    return b;
}

TEST(JpegCodec, ARoundTripKeepsSizeAndColoursWithinTheCodecsLoss) {
    const Bitmap original = gradient();
    const std::vector<uint8_t> bytes = JpegCodec::encode(original, 95);
    ASSERT_TRUE(JpegCodec::hasSignature(bytes.data(), bytes.size()));
    const Bitmap back = ImageDecoder::decode(bytes, "gradient.jpg");
    ASSERT_EQ(back.width(), 64);
    ASSERT_EQ(back.height(), 32);
    for (int32_t y = 0; y < 32; y += 7)
        for (int32_t x = 0; x < 64; x += 9) {
            const uint32_t a = original.getPixel32(x, y), b = back.getPixel32(x, y);
            EXPECT_EQ(b >> 24, 0xFFu);
            for (int shift : {0, 8, 16})
                EXPECT_LE(std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)), 6) << x << "," << y;
        }
    // A PNG goes to the PNG decoder.
    EXPECT_EQ(ImageDecoder::decode(PngCodec::encode(original), "gradient.png").getPixel32(5, 5), original.getPixel32(5, 5));
}

TEST(JpegCodec, BrokenDataNamesTheSource) {
    std::vector<uint8_t> bytes = JpegCodec::encode(gradient());
    struct Case {
        std::vector<uint8_t> data;
        const char* fault;
    };
    std::vector<uint8_t> truncated(bytes.begin(), bytes.begin() + 20);
    std::vector<uint8_t> huge = bytes;
    // The frame header's height and width (SOF0 after its marker, length and precision).
    for (size_t i = 0; i + 9 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = 0x7F;
            huge[i + 6] = 0xFF;
            huge[i + 7] = 0x7F;
            huge[i + 8] = 0xFF;
            break;
        }
    const Case cases[] = {{truncated, "corrupt JPEG data"}, {huge, "out of range"}, {{0xFF, 0xD8}, "not a JPEG"}};
    for (const Case& c : cases) {
        try {
            JpegCodec::decode(c.data.data(), c.data.size(), "bad.jpg");
            ADD_FAILURE() << c.fault;
        } catch (const ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.jpg"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace zarrow::platform
