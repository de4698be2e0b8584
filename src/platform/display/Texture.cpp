/*
 * Keeps pictures as root textures, which hold a bitmap or PNG bytes that become one on first use,
 * and as region textures, which hold only a rectangle into a root. Root constructors enter the
 * texture in a shared registry, from which the live counts and disposeAll() work. Pixel reads
 * through a region climb to its root, so emptying the root empties its regions too. Replacing or
 * releasing pixels also marks DisplayChanges.
 */
#include "platform/display/Texture.h"

#include "platform/display/PngCodec.h"
#include "platform/display/ResourceError.h"

#include <iostream>
#include <stdexcept>
#include <unordered_set>

namespace zarrow::platform {

namespace {
// Holds raw pointers, so the registry keeps no texture alive. The set is built on the first call,
// which lets textures be created during static initialization.
std::unordered_set<Texture*>& liveRoots() {
    static std::unordered_set<Texture*> roots;
    return roots;
}
// Counts from 1; 0 stays with region textures, whose id() asks the root instead.
uint64_t nextId() {
    static uint64_t id = 0;
    return ++id;
}
} // namespace

Texture::Texture(std::unique_ptr<Bitmap> bitmap, bool mipMaps)
    : m_bitmap(std::move(bitmap)), m_id(nextId()), m_mipMaps(mipMaps) {
    m_region = Rectangle(0, 0, m_bitmap->width(), m_bitmap->height());
    liveRoots().insert(this);
}

Texture::Texture(std::vector<uint8_t> png, std::string source, int32_t width, int32_t height, bool mipMaps)
    : m_png(std::make_unique<const std::vector<uint8_t>>(std::move(png))), m_source(std::move(source)), m_id(nextId()),
      m_mipMaps(mipMaps) {
    // The size comes from the PNG header, so layout and regions work before a pixel is decoded.
    m_region = Rectangle(0, 0, width, height);
    liveRoots().insert(this);
}

Bitmap* Texture::pixels() const {
    if (!m_bitmap && m_png) {
        // The bytes are taken out first, so a failed decode is not tried again on the next call.
        std::unique_ptr<const std::vector<uint8_t>> png = std::move(m_png);
        try {
            Bitmap decoded = PngCodec::decode(*png, m_source);
            // Regions were checked and placed against the header's size; a bitmap of another size
            // could leave them outside it.
            if (decoded.width() == int32_t(m_region.width) && decoded.height() == int32_t(m_region.height)) {
                m_bitmap = std::make_unique<Bitmap>(std::move(decoded));
            } else {
                std::cerr << "zarrow: " << m_source << ": the picture's size changed while it waited\n";
            }
        } catch (const std::exception& e) {
            std::cerr << "zarrow: " << e.what() << "\n";
        }
        // Pixels that cannot be had leave the texture as a disposed one.
        if (!m_bitmap) liveRoots().erase(const_cast<Texture*>(this));
    }
    return m_bitmap.get();
}

Texture::Texture(std::shared_ptr<Texture> parent, const Rectangle& region, std::optional<Rectangle> frame)
    : m_parent(std::move(parent)), m_frame(frame), m_repeat(false) {
    const Rectangle& pr = m_parent->m_region;
    // Kept in root pixels, so nested offsets add up: a region at (10, 5) of a parent at (100, 50)
    // gets (110, 55).
    m_region = Rectangle(pr.x + region.x, pr.y + region.y, region.width, region.height);
}

// Nothing draws a texture that is gone (what draws one holds it), so its end changes no picture.
Texture::~Texture() {
    if (m_bitmap) liveRoots().erase(this);
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap, bool mipMaps) {
    return std::shared_ptr<Texture>(new Texture(std::make_unique<Bitmap>(std::move(bitmap)), mipMaps));
}

std::shared_ptr<Texture> Texture::fromPngBytes(const std::vector<uint8_t>& bytes, const std::string& source,
                                               bool mipMaps) {
    const PngCodec::Size size = PngCodec::size(bytes.data(), bytes.size(), source);
    return std::shared_ptr<Texture>(new Texture(bytes, source, size.width, size.height, mipMaps));
}

std::shared_ptr<Texture> Texture::fromPngFile(const std::string& path, bool mipMaps) {
    return fromBitmap(PngCodec::readFile(path), mipMaps);
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) throw std::invalid_argument("a region texture needs a parent");
    // Measured against the stored pixels, not the frame, whose margin has none. Ending exactly on
    // the right or bottom edge is allowed.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        region.right() > parent->nativeWidth() || region.bottom() > parent->nativeHeight()) {
        throw std::invalid_argument("region lies outside its parent texture");
    }
    return std::shared_ptr<Texture>(new Texture(std::move(parent), region, frame));
}

void Texture::replaceBitmap(std::unique_ptr<Bitmap> bitmap) {
    m_png.reset();
    m_bitmap = std::move(bitmap);
    m_region = Rectangle(0, 0, m_bitmap->width(), m_bitmap->height());
    // The id stays the same, so the version is what shows a cache that its copy is old.
    ++m_version;
    DisplayChanges::mark();
}

void Texture::release() {
    // False for a region and for a root already emptied, so a repeated call marks no change.
    if (m_bitmap || m_png) {
        m_bitmap.reset();
        m_png.reset();
        liveRoots().erase(this);
        // Whatever showed it now draws nothing.
        DisplayChanges::mark();
    }
}

void Texture::dispose() {
    m_disposed = true;
    release();
}

int32_t Texture::liveCount() { return static_cast<int32_t>(liveRoots().size()); }

size_t Texture::liveBytes() {
    size_t bytes = 0;
    for (const Texture* t : liveRoots()) {
        // Four bytes a pixel: 256 x 128 counts as 131072. Roots still waiting as PNG add nothing.
        if (t->m_bitmap) bytes += size_t(t->m_bitmap->width()) * size_t(t->m_bitmap->height()) * 4;
    }
    return bytes;
}

void Texture::disposeAll() {
    // Works on a copy, because dispose() erases from the set and would invalidate the iterator of
    // a loop over it.
    std::vector<Texture*> all(liveRoots().begin(), liveRoots().end());
    for (Texture* t : all) t->dispose();
}

} // namespace zarrow::platform
