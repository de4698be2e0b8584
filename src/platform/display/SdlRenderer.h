#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/WindowRenderer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace zarrow::platform {

// Draws render lists with an SDL renderer: each batch is one SDL_RenderGeometry call over the batch's texture,
// uploaded on first use and again when its pixels change. Uses premultiplied blending where the renderer supports
// it, else straight alpha. For SDL's software renderer a scaled copy is scaled once and kept while it is drawn, so that
// a still screen costs plain copies. SDL's software renderer keeps its picture between frames, so there only the part of the
// screen that differs from the last frame is drawn again: the boxes round the quads that changed, came or went.
class SdlRenderer : public WindowRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears and draws; call present() to show it.
    void render(const RenderList& list) override;
    void present() override;
    Bitmap readPixels() const override;
    // Forgets every uploaded texture (after the device lost them).
    void releaseTextures() override;
    bool premultiplied() const override { return m_premultiplied; }
    size_t cachedTextures() const { return m_cache.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        std::weak_ptr<const Texture> source;
        bool used = false;
    };
    SDL_Texture* upload(const Texture& texture);
    // Clears and draws the frame, within a box when there is one.
    void draw(const RenderList& list, const PixelBox* box);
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
    // Whether the last render drew only a part of the target.
    bool m_drewPart = false;
};

} // namespace zarrow::platform
