// The platform's texture container: a PNG picture under the ".etc" name, anything else refused by name.
#include "platform/device/LoaderQueue.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PngCodec.h"
#include "platform/display/ResourceError.h"
#include "platform/display/Texture.h"
#include "ui/ImageUtil.h"

#include <gtest/gtest.h>

namespace zarrow {
namespace {

TEST(ImageUtil, AContainerHoldingAPngIsATextureAndAnythingElseNamesTheFile) {
    auto queue = platform::LoaderQueue::make("images");
    // The name goes in without an extension; getLoader adds ".etc" and asks for plain bytes, as
    // decoding is left to getTexture.
    platform::LoaderItem& item = ImageUtil::getLoader(*queue, "content/v1.65/atlas/x/obstacles_0", "page");
    EXPECT_EQ(item.url(), "content/v1.65/atlas/x/obstacles_0.etc");
    EXPECT_EQ(item.kind(), platform::LoaderKind::Bytes);

    platform::LoaderContent content;
    // A real 3 by 2 picture, encoded here, so the width of 3 checked below proves that the bytes
    // were decoded.
    content.bytes = std::make_shared<std::vector<uint8_t>>(platform::PngCodec::encode(platform::Bitmap(3, 2)));
    const auto texture = ImageUtil::getTexture(content, "obstacles_0.etc");
    EXPECT_EQ(texture->width(), 3);
    EXPECT_FALSE(texture->mipMapping());

    // Bytes that are no PNG make getTexture throw, and the error's source is the name passed in.
    // FAIL is reached only if nothing is thrown.
    content.bytes = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{'A', 'T', 'F', 0, 1, 2, 3, 4, 5});
    try {
        ImageUtil::getTexture(content, "map.atf");
        FAIL();
    } catch (const platform::ResourceError& e) {
        EXPECT_EQ(e.source(), "map.atf");
    }
}

} // namespace
} // namespace zarrow
