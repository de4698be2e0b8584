// Board tiles: the slate floor under every playing cell, the raised sandstone that matches break, the borders that
// raised cells throw onto open ones and the frame round the playing area (both shaded by the distance to the
// neighbouring cells that count, so every turned or mirrored combination joins its neighbours), the ground with
// a pipe's hole, and the minimap's small tiles.
#include "ArtRecipes.h"
#include "ArtStyle.h"
#include "Raster.h"

#include "gameplay/core/View/Board/Tiles/BorderPieces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zarrow::content {

using namespace style;

namespace {

constexpr double T = TILE;

// Tiles join their neighbours, so their edge pixels are copied into the atlas padding.
ArtPiece rasterPiece(std::string name, int32_t w, int32_t h, Raster::Painter painter) {
    return Raster::piece(std::move(name), w, h, std::move(painter), true);
}

Rgba opaque(Rgb c) { return {c, 1}; }

Rgb slabColour(double x, double y) {
    const double n = 0.6 * Raster::noise(x, y, T, 4, 11) + 0.4 * Raster::noise(x, y, T, 11, 12);
    Rgb c = mix(STONE, lighten(STONE, 0.25), 0.5 + 0.35 * n);
    // A few darker pebbles.
    const double p = Raster::noise(x, y, T, 22, 13);
    if (p > 0.72) {
        c = mix(c, STONE_DARK, std::min(1.0, (p - 0.72) * 4) * 0.55);
    }
    return c;
}

// The raised slab of one cell, with a small bevel so that neighbouring cells still read as cells.
Rgba slab(double x, double y) {
    Rgb c = slabColour(x, y);
    const double top = std::min(x, y);
    const double bottom = std::min(T - x, T - y);
    if (top < 3.5 && top <= bottom) {
        c = lighten(c, 0.28 * (1 - top / 3.5));
    } else if (bottom < 3.5) {
        c = darken(c, 0.22 * (1 - bottom / 3.5));
    }
    return opaque(c);
}

Rgba floorTile(double x, double y) {
    const double edge = std::min({x, y, T - x, T - y});
    const double n = Raster::noise(x, y, T, 5, 21) * 0.5 + Raster::noise(x, y, T, 13, 22) * 0.5;
    Rgb c = mix(FLOOR, lighten(FLOOR, 0.12), 0.5 + 0.4 * n);
    const double r = std::hypot(x - T / 2, y - T / 2) / (T * 0.7);
    c = lighten(c, 0.08 * (1 - std::min(1.0, r)));
    if (edge < 1.2) {
        c = darken(FLOOR, 0.45);
    } else if (edge < 3) {
        c = lighten(c, 0.06);
    }
    return opaque(c);
}

// The neighbour cells (dx, dy) whose edges each border picture shows: the table the descriptor rows are chosen by.
struct Squares {
    std::vector<std::pair<int, int>> cells;
};

Squares squaresOf(int number) { return {BorderPieces::offsets(BorderPieces::ofPicture(number))}; }

double distanceTo(const Squares& s, double x, double y) {
    double best = 1e9;
    for (auto [dx, dy] : s.cells) {
        const double x0 = dx * T, y0 = dy * T;
        const double ex = std::max({x0 - x, 0.0, x - (x0 + T)});
        const double ey = std::max({y0 - y, 0.0, y - (y0 + T)});
        best = std::min(best, std::hypot(ex, ey));
    }
    return best;
}

Rgba groundLip(double d) {
    constexpr double E = 9;
    constexpr double LINE = 1.6;
    constexpr double SHADOW = 8;
    if (d < E) {
        const double t = d / E;
        return opaque(mix(mix(STONE_DARK, STONE, 0.35), darken(STONE_DARK, 0.3), t));
    }
    if (d < E + LINE) {
        return {OUTLINE, 0.92};
    }
    if (d < E + LINE + SHADOW) {
        const double t = 1 - (d - E - LINE) / SHADOW;
        return {BLACK, 0.42 * t * t};
    }
    return {BLACK, 0};
}

Rgba frameLip(double d) {
    constexpr double LINE = 1.8;
    constexpr double BAND = 8.5;
    constexpr double SHADOW = 8;
    if (d < LINE) {
        return {OUTLINE, 1};
    }
    if (d < LINE + BAND) {
        const double t = (d - LINE) / BAND;
        const double peak = 1 - std::fabs(t - 0.4) / 0.6;
        return opaque(mix(GOLD_DARK, lighten(GOLD, 0.4), std::max(0.0, peak)));
    }
    if (d < 2 * LINE + BAND) {
        return {OUTLINE, 1};
    }
    if (d < 2 * LINE + BAND + SHADOW) {
        const double t = 1 - (d - 2 * LINE - BAND) / SHADOW;
        return {BLACK, 0.5 * t * t};
    }
    return {BLACK, 0};
}

std::vector<ArtPiece> lips(const RecipeArgs& a) {
    const bool frame = a.text("style") == "frame";
    const int32_t from = a.integer("from", 1);
    std::vector<ArtPiece> out;
    for (int number = from; number <= 11; ++number) {
        char name[64];
        std::snprintf(name, sizeof name, "%s%02d", a.text("prefix").c_str(), number);
        const Squares s = squaresOf(number);
        auto painter = [s, frame](double x, double y) {
            const double d = distanceTo(s, x, y);
            return frame ? frameLip(d) : groundLip(d);
        };
        ArtPiece p = rasterPiece(name, TILE, TILE, painter);
        p.extrude = false; // the borders fade out inside the cell; the cell's edge is part of the picture
        out.push_back(std::move(p));
    }
    return out;
}

// The raised ground with the square window through which a pipe's liquid shows (F = 46 from (23, 23)).
Rgba holeTile(double x, double y) {
    constexpr double H0 = 23, H1 = 69, R = 5;
    const double cx = std::clamp(x, H0 + R, H1 - R);
    const double cy = std::clamp(y, H0 + R, H1 - R);
    const double inside = R - std::hypot(x - cx, y - cy); // > 0 inside the rounded window
    if (inside > 0) {
        return {BLACK, 0};
    }
    const double d = -inside;
    Rgba s = slab(x, y);
    if (d < 1.6) {
        return {OUTLINE, 1};
    }
    if (d < 6) {
        // The window's rim: lit on the far side, shaded on the near side.
        const double shade = (x + y < H0 + H1) ? -0.35 : 0.3;
        s.color = lit(STONE_DARK, shade);
    }
    return s;
}

ArtPiece minimapGoal(const RecipeArgs& a) {
    Svg svg(64, 64);
    const Pt c{32, 32};
    glow(svg, c, 32, lighten(GOLD, 0.3), 0.8);
    svg.circle(c.x, c.y, 20, svg.radial(26, 24, 26, {{0, lighten(GOLD, 0.5)}, {1, GOLD_DARK}}),
               "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"3\"");
    svg.path(polyPath(starPoints(c, 14, 6.5, 5, -PI / 2)), css(WHITE),
             "stroke=\"" + css(GOLD_DARK) + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"");
    return {a.text("name"), svg.str(), 64, 64};
}

} // namespace

void addTileArt(std::map<std::string, Recipe>& r) {
    r["floorTile"] = [](const RecipeArgs& a) { return std::vector<ArtPiece>{rasterPiece(a.text("name"), TILE, TILE, floorTile)}; };
    r["raisedTile"] = [](const RecipeArgs& a) { return std::vector<ArtPiece>{rasterPiece(a.text("name"), TILE, TILE, slab)}; };
    r["holeTile"] = [](const RecipeArgs& a) {
        ArtPiece p = rasterPiece(a.text("name"), TILE, TILE, holeTile);
        p.extrude = false;
        return std::vector<ArtPiece>{p};
    };
    r["borderTiles"] = lips;
    r["minimapTile"] = [](const RecipeArgs& a) {
        const bool magic = a.text("kind") == "magic";
        auto painter = [magic](double x, double y) {
            const double edge = std::min({x, y, 16 - x, 16 - y});
            const Rgb base = magic ? MAGIC : STONE;
            if (edge < 1) {
                return opaque(darken(base, 0.35));
            }
            return opaque(edge < 3 ? lighten(base, 0.25) : base);
        };
        return std::vector<ArtPiece>{rasterPiece(a.text("name"), 16, 16, painter)};
    };
    r["minimapGoal"] = [](const RecipeArgs& a) { return std::vector<ArtPiece>{minimapGoal(a)}; };
}

} // namespace zarrow::content
