// The magic flow: the sixteen marching-square pictures (three variants each), the fifteen transition clips that
// grow a square from one wetness to another, and the looping clip of a flooded tile.
#include "ArtRecipes.h"
#include "ArtStyle.h"
#include "Raster.h"

#include "gameplay/core/View/Board/Flow/FlowAssetDB.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zarrow::content {

using namespace style;

namespace {

constexpr double Q = TILE / 4.0; // one square: a quarter of a tile

ArtPiece rasterPiece(std::string name, int32_t w, int32_t h, Raster::Painter painter) {
    return Raster::piece(std::move(name), w, h, std::move(painter), false);
}

// Corner wetness in the order of the index bits: top-left 8, top-right 4, bottom-right 2, bottom-left 1.
struct Corners {
    double tl = 0, tr = 0, br = 0, bl = 0;
};

Corners cornersOf(int index) {
    return {(index & 8) ? 1.0 : 0.0, (index & 4) ? 1.0 : 0.0, (index & 2) ? 1.0 : 0.0, (index & 1) ? 1.0 : 0.0};
}

// The liquid: a bright rim where the front is, a glowing body behind it.
Rgba liquid(double f, double x, double y, uint32_t seed) {
    const double wobble = 0.05 * Raster::noise(x, y, Q, 3, seed);
    const double edge = 0.5 + wobble;
    const double soft = 0.035;
    if (f < edge - soft) {
        return {BLACK, 0};
    }
    const double cover = std::min(1.0, (f - (edge - soft)) / (2 * soft));
    const double rim = 1 - std::clamp((f - edge) / 0.16, 0.0, 1.0);
    Rgb c = mix(MAGIC, MAGIC_LIGHT, 0.75 * rim);
    return {c, cover};
}

Rgba dryFloor(double x, double y, uint32_t seed) {
    // Faint glints on the dry floor, different in each variant.
    const double n = Raster::noise(x, y, Q, 4, seed);
    if (n > 0.6) {
        return {lighten(FLOOR, 0.5), 0.22 * (n - 0.6) / 0.4};
    }
    return {BLACK, 0.01};
}

double fieldAt(const Corners& c, double x, double y) {
    const double u = std::clamp(x / Q, 0.0, 1.0);
    const double v = std::clamp(y / Q, 0.0, 1.0);
    const double top = c.tl + (c.tr - c.tl) * u;
    const double bottom = c.bl + (c.br - c.bl) * u;
    return top + (bottom - top) * v;
}

Rgba square(const Corners& c, double x, double y, uint32_t seed) {
    const double f = fieldAt(c, x, y);
    Rgba wet = liquid(f, x, y, seed);
    // A full square stays one even colour so that full neighbours join without a seam.
    if (c.tl == 1 && c.tr == 1 && c.br == 1 && c.bl == 1) {
        wet = {MAGIC, 1};
    }
    return Raster::over(wet, dryFloor(x, y, seed + 7));
}

std::vector<ArtPiece> squares(const RecipeArgs& a) {
    std::vector<ArtPiece> out;
    const char variants[] = {'a', 'b', 'c'};
    for (int index = 0; index < 16; ++index) {
        for (int v = 0; v < 3; ++v) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%02d%c", a.text("prefix").c_str(), index, variants[v]);
            const Corners c = cornersOf(index);
            const uint32_t seed = 100 + index * 3 + v;
            out.push_back(rasterPiece(name, int32_t(Q), int32_t(Q),
                                      [c, seed](double x, double y) { return square(c, x, y, seed); }));
        }
    }
    return out;
}

// A transition grows the liquid from the corners that become wet until it covers the new shape.
double nearestNewCorner(const Corners& from, const Corners& to, double x, double y) {
    double d = 1e9;
    const Pt corner[4] = {{0, 0}, {Q, 0}, {Q, Q}, {0, Q}};
    const double f[4] = {from.tl, from.tr, from.br, from.bl};
    const double t[4] = {to.tl, to.tr, to.br, to.bl};
    for (int i = 0; i < 4; ++i) {
        if (t[i] > f[i]) {
            d = std::min(d, std::hypot(x - corner[i].x, y - corner[i].y));
        }
    }
    return d;
}

// How far the front must travel to cover the new shape.
double travel(const Corners& from, const Corners& to) {
    double most = 1;
    for (int i = 0; i <= 22; ++i) {
        for (int j = 0; j <= 22; ++j) {
            const double x = Q * i / 22, y = Q * j / 22;
            if (fieldAt(to, x, y) >= 0.5 && fieldAt(from, x, y) < 0.5) {
                most = std::max(most, nearestNewCorner(from, to, x, y));
            }
        }
    }
    return most + 2;
}

Rgba growing(const Corners& from, const Corners& to, double reach, double x, double y, uint32_t seed) {
    const double edge = 0.5 + 0.05 * Raster::noise(x, y, Q, 3, seed);
    auto cover = [](double v, double soft) { return std::clamp(0.5 + v / (2 * soft), 0.0, 1.0); };
    const double fFrom = fieldAt(from, x, y);
    const double fTo = fieldAt(to, x, y);
    const double d = nearestNewCorner(from, to, x, y);
    const double old = cover(fFrom - edge, 0.035);
    const double grown = std::min(cover(fTo - edge, 0.035), cover(reach - d, 1.2));
    const double c = std::max(old, grown);
    if (c <= 0) {
        return {BLACK, 0};
    }
    const double front = std::max(0.0, 1 - std::fabs(reach - d) / 4.5) * (grown > old ? 1 : 0);
    const double rim = std::max(1 - std::clamp((fTo - edge) / 0.16, 0.0, 1.0), front);
    return {mix(MAGIC, MAGIC_LIGHT, 0.8 * rim), c};
}

std::vector<ArtPiece> transitions(const RecipeArgs& a) {
    const int32_t frames = a.frames(6);
    std::vector<ArtPiece> out;
    for (int clip = 0; clip < 15; ++clip) {
        const Corners from = cornersOf(FlowAssetDB::baseChange(clip).first);
        const Corners to = cornersOf(FlowAssetDB::baseChange(clip).second);
        for (int32_t f = 0; f < frames; ++f) {
            const double reach = (f + 1.0) / frames * travel(from, to);
            char name[64];
            std::snprintf(name, sizeof name, "%s%02d_%02d", a.text("prefix").c_str(), clip, f + 1);
            const uint32_t seed = 300 + clip;
            out.push_back(rasterPiece(name, int32_t(Q), int32_t(Q), [from, to, reach, seed](double x, double y) {
                return growing(from, to, reach, x, y, seed);
            }));
        }
    }
    return out;
}

// A flooded tile: the liquid with slow caustic light, periodic in space (tiles join) and in time (the clip loops).
std::vector<ArtPiece> flooded(const RecipeArgs& a) {
    const int32_t frames = a.frames(12);
    std::vector<ArtPiece> out;
    for (int32_t f = 0; f < frames; ++f) {
        const double phase = 2 * PI * f / frames;
        out.push_back(rasterPiece(a.frameName(f), TILE, TILE, [phase](double x, double y) {
            const double k = 2 * PI / TILE;
            const double w1 = std::sin(k * x * 2 + k * y + phase + 1.7 * std::sin(k * y * 1 - phase));
            const double w2 = std::sin(k * y * 2 - k * x + 2 * phase + 1.3 * std::sin(k * x * 2 + phase));
            const double caustic = std::pow(std::max(0.0, 0.5 * (w1 + w2)), 2);
            const double n = Raster::noise(x, y, TILE, 4, 400);
            Rgb c = mix(MAGIC, MAGIC_DEEP, 0.12 + 0.12 * n);
            c = mix(c, MAGIC_LIGHT, 0.5 * caustic);
            return Rgba{c, 1};
        }));
        out.back().extrude = true;
    }
    return out;
}

} // namespace

void addFlowArt(std::map<std::string, Recipe>& r) {
    r["flowSquares"] = squares;
    r["flowTransitions"] = transitions;
    r["floodedTile"] = flooded;
}

} // namespace zarrow::content
