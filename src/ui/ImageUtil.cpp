/*
 * Queues picture files as raw bytes, turns what was loaded into textures and scales bitmaps by
 * nearest pixel. What getLoader queues arrives as bytes, which getTexture checks before decoding.
 */
#include "ui/ImageUtil.h"

#include "platform/device/LoaderQueue.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ResourceError.h"
#include "platform/display/Texture.h"

#include <algorithm>
#include <array>

namespace zarrow {

namespace {
// Every PNG file begins with these eight bytes, so the content is judged by them and not by its
// extension.
constexpr std::array<uint8_t, 8> PNG_SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
}

platform::LoaderItem& ImageUtil::getLoader(platform::LoaderQueue& queue, const std::string& pathWithoutExtension,
                                          const std::string& name, platform::LoaderItem::Options options) {
    return queue.append(platform::LoaderKind::Bytes, pathWithoutExtension + EXTENSION, name, std::move(options));
}

std::shared_ptr<platform::Texture> ImageUtil::getTexture(const platform::LoaderContent& content,
                                                         const std::string& source) {
    // A picture the loader decoded already shares its pixels rather than being decoded a second time.
    if (content.image) return platform::Texture::fromBitmap(*content.image);
    if (content.bytes) {
        const std::vector<uint8_t>& bytes = *content.bytes;
        // The size is tested first, since comparing a shorter buffer would read past its end.
        if (bytes.size() < PNG_SIGNATURE.size() || !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin()))
            throw platform::ResourceError(source, "the texture container holds no PNG picture");
        return platform::Texture::fromPngBytes(bytes, source);
    }
    throw platform::ResourceError(source, "nothing was loaded");
}

platform::Bitmap ImageUtil::scaledTo(const platform::Bitmap& picture, int32_t w, int32_t h) {
    if (w <= 0 || h <= 0 || picture.empty()) return platform::Bitmap();
    platform::Bitmap scaled(w, h);
    for (int32_t y = 0; y < h; ++y) {
        // Multiplying before the integer division keeps the fraction: 4 rows drawn to 2 take rows
        // 0 and 2, and 2 rows drawn to 4 take 0, 0, 1, 1. The columns work the same way.
        const int32_t sy = std::min(picture.height() - 1, y * picture.height() / h);
        for (int32_t x = 0; x < w; ++x)
            scaled.row(y)[x] = picture.row(sy)[std::min(picture.width() - 1, x * picture.width() / w)];
    }
    return scaled;
}

} // namespace zarrow
