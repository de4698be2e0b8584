#include "platform/display/SdlRenderer.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace zarrow::platform {

namespace {
SDL_Color straight(uint32_t c, bool premultiplied) {
    uint8_t r = c & 0xff, g = (c >> 8) & 0xff, b = (c >> 16) & 0xff, a = c >> 24;
    if (!premultiplied && a > 0 && a < 255) {
        r = uint8_t(std::min(255u, (r * 255u + a / 2) / a));
        g = uint8_t(std::min(255u, (g * 255u + a / 2) / a));
        b = uint8_t(std::min(255u, (b * 255u + a / 2) / a));
    }
    return SDL_Color{r, g, b, a};
}
// Corner 1 lies to the right of corner 0 and corner 2 below it, as an unturned, unmirrored picture draws.
bool upright(const DrawQuad& q) {
    return q.v[1].x > q.v[0].x && q.v[1].y == q.v[0].y && q.v[2].y > q.v[0].y && q.v[2].x == q.v[0].x;
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    if (!m_renderer) throw std::invalid_argument("no SDL renderer");
    SDL_BlendMode pre = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                   SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                   SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // A probe texture tells whether the renderer takes the premultiplied mode.
    SDL_Texture* probe = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    m_premultiplied = probe && SDL_SetTextureBlendMode(probe, pre) == 0 && SDL_SetRenderDrawBlendMode(m_renderer, pre) == 0;
    if (probe) SDL_DestroyTexture(probe);
    m_blendMode = m_premultiplied ? int(pre) : int(SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BlendMode(m_blendMode));
}

SdlRenderer::~SdlRenderer() { releaseTextures(); }

void SdlRenderer::releaseTextures() {
    for (auto& [id, e] : m_cache) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    m_cache.clear();
}

SDL_Texture* SdlRenderer::upload(const Texture& texture) {
    const Bitmap* bmp = texture.bitmap();
    if (!bmp || bmp->empty()) return nullptr;
    Entry& e = m_cache[texture.id()];
    e.used = true;
    if (e.texture && e.version == texture.version()) return e.texture;
    if (e.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
        if (w != bmp->width() || h != bmp->height()) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
        }
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bmp->width(), bmp->height());
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BlendMode(m_blendMode));
    }
    if (m_premultiplied) {
        SDL_UpdateTexture(e.texture, nullptr, bmp->data(), bmp->width() * 4);
    } else {
        std::vector<uint8_t> rgba = bmp->toStraightRgba();
        SDL_UpdateTexture(e.texture, nullptr, rgba.data(), bmp->width() * 4);
    }
    e.version = texture.version();
    e.source = texture.weak_from_this();
    return e.texture;
}

void SdlRenderer::render(const RenderList& list) {
    count(list);
    for (auto& [id, e] : m_cache) e.used = false;
    uint32_t c = list.clearColor();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, c >> 24);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BlendMode(m_blendMode));

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const DrawBatch& batch : list.batches()) {
        SDL_Texture* tex = nullptr;
        if (batch.texture) {
            tex = upload(*batch.texture);
            if (!tex) continue;
            SDL_SetTextureScaleMode(tex, batch.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        vertices.clear();
        indices.clear();
        for (const DrawQuad& q : batch.quads) {
            int base = static_cast<int>(vertices.size());
            for (const Vertex& v : q.v) {
                vertices.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, straight(v.color, m_premultiplied), SDL_FPoint{v.u, v.v}});
            }
            if (upright(q)) {
                for (int i : {0, 1, 2, 1, 3, 2}) indices.push_back(base + i);
            } else {
                // SDL's software renderer copies two triangles that make a rectangle as an unturned picture; a
                // turned or mirrored quad goes as four triangles about its centre, which it draws as given.
                SDL_Vertex centre{};
                int r = 0, g = 0, b = 0, a = 0;
                for (int i = 0; i < 4; ++i) {
                    const SDL_Vertex& c = vertices[size_t(base + i)];
                    centre.position.x += c.position.x / 4;
                    centre.position.y += c.position.y / 4;
                    centre.tex_coord.x += c.tex_coord.x / 4;
                    centre.tex_coord.y += c.tex_coord.y / 4;
                    r += c.color.r, g += c.color.g, b += c.color.b, a += c.color.a;
                }
                centre.color = SDL_Color{uint8_t(r / 4), uint8_t(g / 4), uint8_t(b / 4), uint8_t(a / 4)};
                vertices.push_back(centre);
                for (auto [from, to] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{3, 2}, std::pair{2, 0}}) {
                    indices.insert(indices.end(), {base + from, base + to, base + 4});
                }
            }
        }
        SDL_RenderGeometry(m_renderer, tex, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    }
    // Textures that were dropped by their owners leave the cache.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        auto source = it->second.source.lock();
        if (!it->second.used && (!source || source->disposed())) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_cache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::present() { SDL_RenderPresent(m_renderer); }

Bitmap SdlRenderer::readPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
        throw std::runtime_error(std::string("cannot read the window's pixels: ") + SDL_GetError());
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return Bitmap::fromStraightRgba(rgba.data(), w, h);
}

} // namespace zarrow::platform
