#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace zarrow::platform {

// Draws render lists with an SDL renderer: each batch is one SDL_RenderGeometry call over the batch's texture,
// uploaded on first use and again when its pixels change. Uses premultiplied blending where the renderer supports
// it, else straight alpha.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears and draws; call present() to show it.
    void render(const RenderList& list) override;
    void present();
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
    SDL_Texture* upload(const Texture& texture);

    SDL_Renderer* m_renderer;
    bool m_premultiplied = false;
    int m_blendMode = 0;
    // SDL's own software renderer: it samples triangles a texel off, so square-on quads go to it as copies.
    bool m_software = false;
    std::unordered_map<uint64_t, Entry> m_cache;
};

} // namespace zarrow::platform
