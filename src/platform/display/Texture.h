#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::platform {

// A picture to draw from. A root texture owns its pixels (a Bitmap kept on the CPU; renderers upload it as they
// need); a region texture is a rectangle of another texture, optionally with a trim frame: `frame` places the
// region inside a larger logical picture (x and y are zero or negative, as atlas descriptions write them).
//
// A root made from PNG bytes keeps the bytes and decodes them when its pixels are first asked for: a mode's atlas
// pages that none of its screens shows never take their decoded size.
//
// Every root texture holding pixels is counted; dispose() frees them, and disposeAll() frees every texture still
// held anywhere (the teardown of a display mode).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap, bool mipMaps = false);
    // Checks the header now (throwing ResourceError as PngCodec does) and decodes on first use; data that then
    // proves corrupt is reported once and leaves the texture without pixels, drawing nothing.
    static std::shared_ptr<Texture> fromPngBytes(const std::vector<uint8_t>& bytes, const std::string& source,
                                                 bool mipMaps = false);
    static std::shared_ptr<Texture> fromPngFile(const std::string& path, bool mipMaps = false);
    // A region of `parent`, given in the parent's own pixels; it must lie inside the parent.
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    // The logical size: the frame's when trimmed, else the region's.
    double width() const { return m_frame ? m_frame->width : m_region.width; }
    double height() const { return m_frame ? m_frame->height : m_region.height; }
    // The size of the pixels actually stored.
    double nativeWidth() const { return m_region.width; }
    double nativeHeight() const { return m_region.height; }
    const std::optional<Rectangle>& frame() const { return m_frame; }
    // The region in the root texture's pixels.
    const Rectangle& region() const { return m_region; }
    const std::shared_ptr<Texture>& parent() const { return m_parent; }
    const Texture& root() const { return m_parent ? m_parent->root() : *this; }
    Texture& root() { return m_parent ? m_parent->root() : *this; }
    bool isRoot() const { return !m_parent; }

    // The root's pixels, decoded now when they wait as PNG bytes; null once the root is disposed.
    const Bitmap* bitmap() const { return root().pixels(); }
    Bitmap* bitmap() { return root().pixels(); }
    // Whether the root's pixels are decoded (or were given as such).
    bool decoded() const { return root().m_bitmap != nullptr; }
    // Identity and content version of the root, for the renderers' caches.
    uint64_t id() const { return root().m_id; }
    uint64_t version() const { return root().m_version; }
    // Marks the root's pixels as changed.
    void touch() {
        ++root().m_version;
        DisplayChanges::mark();
    }

    // Texture coordinates outside 0..1 wrap when repeat is on, else take the edge.
    bool repeat() const { return m_repeat; }
    void setRepeat(bool repeat) {
        if (repeat == m_repeat) return;
        m_repeat = repeat;
        DisplayChanges::mark();
    }
    bool mipMapping() const { return root().m_mipMaps; }

    // A root frees its pixels; a region only marks itself (its parent is disposed by its owner). Idempotent.
    virtual void dispose();
    bool disposed() const { return m_disposed || (!root().m_bitmap && !root().m_png); }

    static int32_t liveCount();
    // The bytes of pixels the live root textures hold decoded (pixels that textures share counted for each).
    static size_t liveBytes();
    static void disposeAll();

protected:
    Texture(std::unique_ptr<Bitmap> bitmap, bool mipMaps);
    Texture(std::vector<uint8_t> png, std::string source, int32_t width, int32_t height, bool mipMaps);
    Texture(std::shared_ptr<Texture> parent, const Rectangle& region, std::optional<Rectangle> frame);
    // Replaces a root's pixels (render textures).
    void replaceBitmap(std::unique_ptr<Bitmap> bitmap);

private:
    void release();
    Bitmap* pixels() const;

    mutable std::unique_ptr<Bitmap> m_bitmap;
    // PNG bytes not decoded yet, and the name they came by.
    mutable std::unique_ptr<const std::vector<uint8_t>> m_png;
    std::string m_source;
    std::shared_ptr<Texture> m_parent;
    Rectangle m_region;
    std::optional<Rectangle> m_frame;
    uint64_t m_id = 0;
    uint64_t m_version = 0;
    bool m_repeat = false;
    bool m_mipMaps = false;
    bool m_disposed = false;
};

} // namespace zarrow::platform
