#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace zarrow::platform {

// A box in target pixels.
struct PixelBox {
    int32_t x = 0, y = 0, w = 0, h = 0;
};

// Draws render lists with an SDL renderer: each batch is one SDL_RenderGeometry call over the batch's texture,
// uploaded on first use and again when its pixels change. Uses premultiplied blending where the renderer supports
// it, else straight alpha. For SDL's software renderer a scaled copy is scaled once and kept while it is drawn, so that
// a still screen costs plain copies. SDL's software renderer keeps its picture between frames, so there only the part of the
// screen that differs from the last frame is drawn again: the box round the quads that changed, came or went.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears and draws; call present() to show it.
    void render(const RenderList& list) override;
    // Shows what the last render drew (nothing when it found the picture unchanged).
    void present();
    // The next frame is drawn whole (the picture was lost or is to be trusted no longer).
    void invalidate() { m_whole = true; }
    // The box the last render drew again, in target pixels; the whole target for a full frame, empty for none.
    const PixelBox& lastDrawn() const { return m_lastDrawn; }
    // The picture last drawn (before present), opaque.
    Bitmap readPixels() const;
    // Forgets every uploaded texture (after the device lost them).
    void releaseTextures();
    bool premultiplied() const { return m_premultiplied; }
    size_t cachedTextures() const { return m_cache.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<const Texture> source;
        bool used = false;
    };
    // A drawn quad with what it samples, to tell it from the quads of the next frame.
    struct Drawn {
        uint64_t texture = 0, version = 0;
        bool smoothing = false, repeat = false;
        DrawQuad quad;
        bool operator==(const Drawn& other) const;
    };
    SDL_Texture* upload(const Texture& texture);
    // The part of a texture scaled once to a size in whole pixels, drawn thereafter as it stands.
    struct ScaledKey {
        uint64_t texture, version;
        int32_t x, y, w, h, width, height;
        bool smoothing;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        bool used = false;
        // The render that drew it last, and its size in bytes.
        uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    // Scaled pieces not drawn in a whole render are kept, the most recently drawn first, up to this many bytes: a
    // clip's pictures come round again, and scaling each anew costs more than drawing it. A render of a part skips
    // what lies outside it, so there the pieces of the last whole render stay as well.
    static constexpr size_t SPARE_SCALED_BYTES = 4u << 20;
    void dropSpareScaled(bool whole);
    SDL_Texture* scaled(const Texture& texture, const ScaledKey& key);
    // The box to draw again for this frame's quads (and remembers them); false when nothing changed.
    bool damage(const RenderList& list, std::vector<Drawn>& now, PixelBox& box) const;

    SDL_Renderer* m_renderer;
    bool m_premultiplied = false;
    int m_blendMode = 0;
    // SDL's own software renderer: it samples triangles a texel off, so square-on quads go to it as copies.
    bool m_software = false;
    std::unordered_map<uint64_t, Entry> m_cache;
    std::unordered_map<ScaledKey, Scaled, ScaledHash> m_scaled;
    uint64_t m_renders = 0;
    // The bytes of the pieces the last whole render drew.
    size_t m_wholeScaledBytes = 0;
    std::vector<Drawn> m_drawn;
    int32_t m_drawnWidth = 0, m_drawnHeight = 0;
    uint32_t m_drawnClear = 0;
    bool m_whole = true;
    PixelBox m_lastDrawn{};
};

} // namespace zarrow::platform
