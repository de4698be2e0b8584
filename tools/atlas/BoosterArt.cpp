// The booster decorations' own atlases: the colour machine (a glass tank of bubbles over a turning gear), the
// book of the colour bomb opening and glowing, the lightning rays of both in four lengths, and the extra-moves
// badge. The layouts place the emitters and the rays' ends as empty points.
#include "ArtRecipes.h"
#include "ArtStyle.h"
#include "Svg.h"

#include <cmath>
#include <cstdio>

namespace zarrow::content {

using namespace style;

namespace {

std::string ol(double w) {
    return "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"" + num(w) + "\" stroke-linejoin=\"round\"";
}

// The machine's body: a glass tank of bubbles in a gold frame, open below where the gear turns.
std::vector<ArtPiece> machineUpper(const RecipeArgs& a) {
    Svg svg(240, 150);
    const std::string glass = svg.linear(0, 10, 0, 120, {{0, lighten(BUBBLE, 0.5)}, {1, darken(BUBBLE, 0.2)}});
    svg.rect(40, 12, 160, 100, 40, glass, ol(3) + " opacity=\"0.9\"");
    for (int k = 0; k < 9; ++k) {
        const double x = 62 + 116 * std::fmod(k * 0.618, 1.0), y = 30 + 70 * std::fmod(k * 0.382 + 0.2, 1.0);
        svg.circle(x, y, 6 + 5 * std::fmod(k * 0.71, 1.0), css(WHITE), "opacity=\"0.55\"");
    }
    shine(svg, {90, 40}, 30, 12, -20, 0.6);
    const std::string gold = svg.linear(0, 100, 0, 150, {{0, lighten(GOLD, 0.4)}, {1, GOLD_DARK}});
    svg.rect(6, 104, 228, 28, 12, gold, ol(3));
    svg.rect(30, 4, 180, 16, 8, gold, ol(2.5));
    svg.circle(20, 118, 7, css(lighten(PINK, 0.2)), ol(2));
    svg.circle(220, 118, 7, css(lighten(PINK, 0.2)), ol(2));
    return {{a.text("name"), svg.str(), 240, 150}};
}

// The gear under the tank, turned by the decoration.
std::vector<ArtPiece> machineLower(const RecipeArgs& a) {
    Svg svg(140, 140);
    const Pt c{70, 70};
    const std::string metal = svg.radial(60, 55, 70, {{0, lighten(GOLD, 0.5)}, {1, GOLD_DARK}});
    svg.path(polyPath(starPoints(c, 66, 52, 12, 0)), metal, ol(3));
    svg.circle(c.x, c.y, 30, css(darken(GOLD_DARK, 0.2)), ol(2.5));
    svg.circle(c.x, c.y, 12, css(lighten(PINK, 0.3)), ol(2));
    for (int k = 0; k < 6; ++k) {
        const double ang = k * PI / 3;
        svg.circle(c.x + 42 * std::cos(ang), c.y + 42 * std::sin(ang), 5, css(darken(GOLD_DARK, 0.3)));
    }
    return {{a.text("name"), svg.str(), 140, 140}};
}

// The book: it opens over the first half of its pictures and glows ever brighter over the second.
std::vector<ArtPiece> bookClip(const RecipeArgs& a) {
    return clip(a, 12, 220, 170, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const int32_t half = n / 2;
        const double open = i < half ? easeOut((i + 1.0) / half) : 1.0;
        const double shine = i < half ? 0 : (i - half + 1.0) / (n - half);
        const Pt c{110, 95};
        if (shine > 0) glow(svg, c, 60 + 40 * shine, MAGIC_LIGHT, 0.4 + 0.5 * shine);
        const std::string cover = svg.linear(0, 40, 0, 150, {{0, lighten(VIOLET, 0.2)}, {1, darken(VIOLET, 0.4)}});
        const double spread = 90 * open;
        svg.path("M" + num(c.x) + " 150 L" + num(c.x - 10 - spread) + " " + num(140 - 20 * open) + " L" +
                     num(c.x - 10 - spread) + " " + num(60 - 20 * open) + " L" + num(c.x) + " 70 Z",
                 cover, ol(3));
        svg.path("M" + num(c.x) + " 150 L" + num(c.x + 10 + spread) + " " + num(140 - 20 * open) + " L" +
                     num(c.x + 10 + spread) + " " + num(60 - 20 * open) + " L" + num(c.x) + " 70 Z",
                 cover, ol(3));
        const std::string paper = css(lighten(STONE, 0.6));
        svg.path("M" + num(c.x) + " 144 L" + num(c.x - 4 - 0.9 * spread) + " " + num(134 - 20 * open) + " L" +
                     num(c.x - 4 - 0.9 * spread) + " " + num(66 - 20 * open) + " L" + num(c.x) + " 76 Z",
                 paper, ol(1.5));
        svg.path("M" + num(c.x) + " 144 L" + num(c.x + 4 + 0.9 * spread) + " " + num(134 - 20 * open) + " L" +
                     num(c.x + 4 + 0.9 * spread) + " " + num(66 - 20 * open) + " L" + num(c.x) + " 76 Z",
                 paper, ol(1.5));
        if (shine > 0)
            svg.path(polyPath(starPoints({c.x, 60}, 14 + 10 * shine, 6, 5, -PI / 2)), css(WHITE),
                     "opacity=\"" + num(0.5 + 0.5 * shine) + "\"");
    });
}

// A lightning bolt along x from 0 to its length, centred at half its height; each frame a new jag, flaring at
// the end.
std::vector<ArtPiece> lightning(const RecipeArgs& a) {
    const int32_t length = a.integer("length", 300);
    std::vector<ArtPiece> out = clip(a, 6, length, 40, [&](Svg& svg, double t, int32_t i, int32_t n) {
        std::vector<Pt> points;
        const int32_t steps = std::max(4, length / 24);
        for (int32_t k = 0; k <= steps; ++k) {
            const double x = length * double(k) / steps;
            const double jag = (k == 0 || k == steps) ? 0 : 12 * std::sin(k * 2.3 + i * 1.7) * std::cos(k * 0.7 + i);
            points.push_back({x, 20 + jag});
        }
        const std::string d = polyPath(points, false);
        svg.stroke(d, lighten(MAGIC, 0.2), 9, "opacity=\"0.45\"");
        svg.stroke(d, WHITE, 3);
        glow(svg, {double(length) - 4, 20}, 16 * t + 4, MAGIC_LIGHT, 0.8 * t);
    });
    for (ArtPiece& p : out) p.trim = false; // the ray's geometry runs from x = 0 to its length
    return out;
}

// The extra-moves badge: it pops up, holds and sinks away.
std::vector<ArtPiece> movesClip(const RecipeArgs& a) {
    return clip(a, 12, 180, 120, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const double k = i < 3 ? 0.4 + 0.3 * i : (i < n - 3 ? 1.0 + 0.05 * std::sin(i) : 1.0 - 0.25 * (i - (n - 4)));
        const Pt c{90, 60};
        glow(svg, c, 58 * k, lighten(GOLD, 0.4), 0.6);
        svg.open("transform=\"translate(" + num(c.x) + " " + num(c.y) + ") scale(" + num(k) + ")\"");
        const std::string gold = svg.radial(-10, -14, 50, {{0, lighten(GOLD, 0.6)}, {1, GOLD_DARK}});
        svg.circle(0, 0, 44, gold, ol(4));
        // A plus sign and five strokes: five more moves.
        svg.rect(-30, -5, 22, 10, 3, css(WHITE), ol(2));
        svg.rect(-24, -11, 10, 22, 3, css(WHITE), ol(2));
        for (int s = 0; s < 5; ++s) svg.rect(-2 + 6 * s, -16, 4, 32, 2, css(WHITE), ol(1.5));
        svg.close();
    });
}

} // namespace

void addBoosterArt(std::map<std::string, Recipe>& r) {
    r["machineUpper"] = machineUpper;
    r["machineLower"] = machineLower;
    r["bookClip"] = bookClip;
    r["lightning"] = lightning;
    r["movesClip"] = movesClip;
}

} // namespace zarrow::content
