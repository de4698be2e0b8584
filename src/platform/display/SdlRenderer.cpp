#include "platform/display/SdlRenderer.h"

#include "platform/display/FrameDamage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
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
// A quad that lies square on the screen, its corners ordered top-left, top-right, bottom-left, bottom-right on the
// screen, each keeping its texture point. SDL's software renderer draws such a quad as a rectangle copy, and it
// takes a quarter-turned image given with turned corners for a mirrored one; with the corners in screen order the
// turn is in the texture points, which it follows. Any other quad keeps its order.
std::array<const Vertex*, 4> screenOrder(const DrawQuad& q) {
    std::array<const Vertex*, 4> out{&q.v[0], &q.v[1], &q.v[2], &q.v[3]};
    const QuadBox box = QuadBox::of(q);
    const float minX = box.x0, minY = box.y0, maxX = box.x1, maxY = box.y1;
    std::array<const Vertex*, 4> slots{};
    for (const Vertex& v : q.v) {
        const bool left = v.x == minX, right = v.x == maxX, top = v.y == minY, bottom = v.y == maxY;
        if ((left == right) || (top == bottom)) return out;
        const Vertex*& slot = slots[(right ? 1 : 0) + (bottom ? 2 : 0)];
        if (slot) return out;
        slot = &v;
    }
    return slots;
}

// A square-on quad as a copy of its texture rectangle: the unturned target rectangle round the quad's centre, the
// clockwise turn in degrees and the mirror of the texture's rows. False for any other quad.
struct Copy {
    SDL_Rect source;
    SDL_FRect target;
    double degrees;
    bool flipRows;
};
bool asCopy(const DrawQuad& q, int32_t textureWidth, int32_t textureHeight, Copy& out) {
    const Vertex &a = q.v[0], &b = q.v[1], &c = q.v[2], &d = q.v[3];
    // Texture corners in order, the texture's rectangle upright.
    if (a.v != b.v || c.v != d.v || a.u != c.u || b.u != d.u || !(a.u < b.u) || !(a.v < c.v)) return false;
    const float ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
    // The far corner as the sum of the sides, to a rounding of the floats that placed it.
    const float slack = 1e-5f * (std::fabs(a.x) + std::fabs(a.y) + std::fabs(ux) + std::fabs(uy) + std::fabs(vx) + std::fabs(vy)) + 1e-4f;
    if (std::fabs(d.x - (a.x + ux + vx)) > slack || std::fabs(d.y - (a.y + uy + vy)) > slack) return false;
    // Turns of the texture's rows: right, down, left or up on the screen.
    int32_t turn;
    if (uy == 0 && ux > 0) turn = 0;
    else if (ux == 0 && uy > 0) turn = 1;
    else if (uy == 0 && ux < 0) turn = 2;
    else if (ux == 0 && uy < 0) turn = 3;
    else return false;
    // The columns' way once turned: down, left, up, right; the other way is a mirror of the rows.
    static constexpr int32_t DOWN_X[] = {0, -1, 0, 1}, DOWN_Y[] = {1, 0, -1, 0};
    const float along = vx * DOWN_X[turn] + vy * DOWN_Y[turn];
    if (vx * DOWN_Y[turn] - vy * DOWN_X[turn] != 0 || along == 0) return false;
    const float w = std::hypot(ux, uy), h = std::fabs(along);
    const float cx = a.x + (ux + vx) / 2, cy = a.y + (uy + vy) / 2;
    const double su = double(a.u) * textureWidth, sv = double(a.v) * textureHeight;
    const double sw = double(b.u - a.u) * textureWidth, sh = double(c.v - a.v) * textureHeight;
    // Whole texels only: anything else keeps its triangles.
    if (std::fabs(su - std::round(su)) > 1e-3 || std::fabs(sv - std::round(sv)) > 1e-3 ||
        std::fabs(sw - std::round(sw)) > 1e-3 || std::fabs(sh - std::round(sh)) > 1e-3)
        return false;
    out.source = SDL_Rect{int(std::lround(su)), int(std::lround(sv)), int(std::lround(sw)), int(std::lround(sh))};
    out.target = SDL_FRect{cx - w / 2, cy - h / 2, w, h};
    out.degrees = 90.0 * turn;
    out.flipRows = along < 0;
    return true;
}
// Crops an upright copy to the whole texels that land on the target. SDL's software renderer scales a copy that
// reaches past the target's edges whole into a picture of its own first, and gets the part it then shows wrong when
// the copy begins above and left of the target, as the zoomed-in map's tiles do. False when nothing of it lands.
bool cropToTarget(Copy& copy, int32_t width, int32_t height) {
    SDL_FRect& t = copy.target;
    if (t.x >= float(width) || t.y >= float(height) || t.x + t.w <= 0 || t.y + t.h <= 0) return false;
    if (copy.degrees != 0 || copy.flipRows) return true;
    auto crop = [](int& from, int& count, float& at, float& size, float limit) {
        const float scale = size / float(count);
        const int first = std::clamp(int(std::floor((0 - at) / scale)), 0, count);
        const int last = std::clamp(int(std::ceil((limit - at) / scale)), first, count);
        if (first == 0 && last == count) return;
        at += float(first) * scale;
        size = float(last - first) * scale;
        from += first;
        count = last - first;
    };
    crop(copy.source.x, copy.source.w, t.x, t.w, float(width));
    crop(copy.source.y, copy.source.h, t.y, t.h, float(height));
    return copy.source.w > 0 && copy.source.h > 0;
}
// True when the quad's box and the rectangle share no pixel.
bool outside(const DrawQuad& q, const SDL_Rect& r) {
    const QuadBox b = QuadBox::of(q);
    return b.x1 <= float(r.x) || b.y1 <= float(r.y) || b.x0 >= float(r.x + r.w) || b.y0 >= float(r.y + r.h);
}
} // namespace

// SDL's software renderer rounds and smooths edges its own way: two pixels round a quad's corners, as it always had.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : WindowRenderer(3), m_renderer(renderer) {
    if (!m_renderer) throw std::invalid_argument("no SDL renderer");
    SDL_BlendMode pre = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                   SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                   SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // A probe texture tells whether the renderer takes the premultiplied mode.
    SDL_Texture* probe = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    m_premultiplied = probe && SDL_SetTextureBlendMode(probe, pre) == 0 && SDL_SetRenderDrawBlendMode(m_renderer, pre) == 0;
    if (probe) SDL_DestroyTexture(probe);
    m_blendMode = m_premultiplied ? int(pre) : int(SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BlendMode(m_blendMode));
}

SdlRenderer::~SdlRenderer() { releaseTextures(); }

void SdlRenderer::releaseTextures() {
    for (auto& [id, e] : m_cache) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    m_cache.clear();
    for (auto& [key, piece] : m_scaled) {
        if (piece.texture) SDL_DestroyTexture(piece.texture);
    }
    m_scaled.clear();
    invalidate();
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

size_t SdlRenderer::ScaledHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<uint64_t>()(k.texture) ^ (std::hash<uint64_t>()(k.version) << 1);
    for (int32_t v : {k.x, k.y, k.w, k.h, k.width, k.height, int32_t(k.smoothing)}) h = h * 1000003u ^ size_t(uint32_t(v));
    return h;
}

SDL_Texture* SdlRenderer::scaled(const Texture& texture, const ScaledKey& key) {
    auto found = m_scaled.find(key);
    if (found != m_scaled.end()) {
        found->second.used = true;
        found->second.lastUsed = m_renders;
        return found->second.texture;
    }
    const Bitmap* bmp = texture.bitmap();
    if (!bmp || key.x < 0 || key.y < 0 || key.x + key.w > bmp->width() || key.y + key.h > bmp->height()) return nullptr;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* out = nullptr;
    if (part && sized) {
        for (int32_t y = 0; y < key.h; ++y) {
            const uint32_t* from = bmp->row(key.y + y) + key.x;
            auto* to = reinterpret_cast<uint8_t*>(part->pixels) + size_t(y) * size_t(part->pitch);
            for (int32_t x = 0; x < key.w; ++x) {
                const SDL_Color c = straight(from[x], m_premultiplied);
                to[4 * x] = c.r;
                to[4 * x + 1] = c.g;
                to[4 * x + 2] = c.b;
                to[4 * x + 3] = c.a;
            }
        }
        const int done = key.smoothing ? SDL_SoftStretchLinear(part, nullptr, sized, nullptr)
                                       : SDL_SoftStretch(part, nullptr, sized, nullptr);
        if (done == 0) out = SDL_CreateTextureFromSurface(m_renderer, sized);
        if (out) {
            SDL_SetTextureBlendMode(out, SDL_BlendMode(m_blendMode));
            SDL_SetTextureScaleMode(out, SDL_ScaleModeNearest);
        }
    }
    if (part) SDL_FreeSurface(part);
    if (sized) SDL_FreeSurface(sized);
    if (out) m_scaled[key] = Scaled{out, true, m_renders, size_t(key.width) * size_t(key.height) * 4};
    return out;
}

void SdlRenderer::dropSpareScaled(bool whole) {
    std::vector<std::pair<uint64_t, ScaledKey>> spare;
    size_t usedBytes = 0;
    for (auto& [key, piece] : m_scaled) {
        if (!piece.used) spare.emplace_back(piece.lastUsed, key);
        else usedBytes += piece.bytes;
        piece.used = false;
    }
    if (whole) m_wholeScaledBytes = usedBytes;
    const size_t allowed = SPARE_SCALED_BYTES + (whole ? 0 : m_wholeScaledBytes);
    std::sort(spare.begin(), spare.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    size_t kept = 0;
    for (const auto& [lastUsed, key] : spare) {
        auto it = m_scaled.find(key);
        if (kept + it->second.bytes <= allowed) {
            kept += it->second.bytes;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        m_scaled.erase(it);
    }
}

void SdlRenderer::render(const RenderList& list) {
    ++m_renders;
    // Only SDL's software renderer keeps its picture between frames.
    const FrameBoxes& drawn = damaged(list, m_software);
    m_drewPart = false;
    if (drawn.empty()) return;
    for (auto& [id, e] : m_cache) e.used = false;
    const bool part = !drawn.whole(list.width(), list.height());
    m_drewPart = part;
    if (part) {
        for (const PixelBox& box : drawn.boxes) draw(list, &box);
        SDL_RenderSetClipRect(m_renderer, nullptr);
    } else {
        draw(list, nullptr);
    }
    dropSpareScaled(!part);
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

void SdlRenderer::draw(const RenderList& list, const PixelBox* box) {
    uint32_t c = list.clearColor();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, c >> 24);
    const bool part = box != nullptr;
    const SDL_Rect clip = part ? SDL_Rect{box->x, box->y, box->w, box->h} : SDL_Rect{};
    if (part) {
        SDL_RenderSetClipRect(m_renderer, &clip);
        SDL_RenderFillRect(m_renderer, &clip);
    } else {
        SDL_RenderClear(m_renderer);
    }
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
        auto flush = [&] {
            if (!vertices.empty())
                SDL_RenderGeometry(m_renderer, tex, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
            vertices.clear();
            indices.clear();
        };
        int texW = 0, texH = 0;
        if (tex && m_software) SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
        for (const DrawQuad& q : batch.quads) {
            // Drawing a part, what lies wholly outside it is not sent at all: the clip would drop it after the work.
            if (part && outside(q, clip)) continue;
            Copy copy;
            const bool same = q.v[0].color == q.v[1].color && q.v[0].color == q.v[2].color && q.v[0].color == q.v[3].color;
            if (tex && m_software && same && asCopy(q, texW, texH, copy)) {
                if (!cropToTarget(copy, list.width(), list.height())) continue;
                flush();
                const SDL_Color c = straight(q.v[0].color, m_premultiplied);
                if (copy.degrees == 0 && !copy.flipRows) {
                    const int32_t x0 = int32_t(std::lround(copy.target.x)), y0 = int32_t(std::lround(copy.target.y));
                    const SDL_Rect at{x0, y0, int32_t(std::lround(copy.target.x + copy.target.w)) - x0,
                                      int32_t(std::lround(copy.target.y + copy.target.h)) - y0};
                    if (at.w <= 0 || at.h <= 0) continue;
                    if (at.w != copy.source.w || at.h != copy.source.h) {
                        SDL_Texture* piece = scaled(*batch.texture, ScaledKey{batch.texture->id(), batch.texture->version(),
                                                                              copy.source.x, copy.source.y, copy.source.w,
                                                                              copy.source.h, at.w, at.h, batch.smoothing});
                        if (piece) {
                            SDL_SetTextureColorMod(piece, c.r, c.g, c.b);
                            SDL_SetTextureAlphaMod(piece, c.a);
                            SDL_RenderCopy(m_renderer, piece, nullptr, &at);
                            continue;
                        }
                    }
                }
                SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(tex, c.a);
                SDL_RenderCopyExF(m_renderer, tex, &copy.source, &copy.target, copy.degrees, nullptr,
                                  copy.flipRows ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
                continue;
            }
            int base = static_cast<int>(vertices.size());
            for (const Vertex* v : screenOrder(q)) {
                vertices.push_back(SDL_Vertex{SDL_FPoint{v->x, v->y}, straight(v->color, m_premultiplied), SDL_FPoint{v->u, v->v}});
            }
            for (int i : {0, 1, 2, 1, 3, 2}) indices.push_back(base + i);
        }
        flush();
    }
}

void SdlRenderer::present() {
    if (lastDrawn().empty()) return;
    // The software renderer draws straight into the window's picture: only the boxes drawn again go to the screen.
    SDL_Window* window = m_software ? SDL_RenderGetWindow(m_renderer) : nullptr;
    if (window && m_drewPart && SDL_RenderFlush(m_renderer) == 0) {
        std::vector<SDL_Rect> rects;
        for (const PixelBox& b : lastDrawn().boxes) rects.push_back(SDL_Rect{b.x, b.y, b.w, b.h});
        if (SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size())) == 0) return;
    }
    SDL_RenderPresent(m_renderer);
}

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
