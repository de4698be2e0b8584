// Mode objects on the board: the potion bottle (empty, filling, full), the treasure chest, the booster rewards
// that fly out of a chest, and the ancient pipes with their gears and the liquid window.
#include "ArtRecipes.h"
#include "ArtStyle.h"
#include "Raster.h"

#include <cmath>

namespace zarrow::content {

using namespace style;

namespace {

std::string ol(double w) { return "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"" + num(w) + "\" stroke-linejoin=\"round\""; }

// --- Potion bottle (120 x 170: it stands on a block of 2 x 2 cells, its top on the block's top edge) -------------

constexpr double BW = 120, BH = 170;

std::string flaskPath() {
    return "M48 22 L72 22 L72 62 Q106 78 106 118 Q106 160 60 162 Q14 160 14 118 Q14 78 48 62 Z";
}

std::string bottle(double level, double sparkle) {
    Svg svg(BW, BH);
    dropShadow(svg, flaskPath(), 3, 5, 3, 0.5);
    // Glass back.
    svg.path(flaskPath(), svg.radial(44, 100, 70, {{0, rgb(0x6a5f9a), 0.55}, {1, rgb(0x2a2150), 0.8}}));
    if (level > 0) {
        // The liquid up to `level` of the belly and neck (clipped to the flask by drawing it inside it).
        const double top = 162 - level * (162 - 58);
        svg.raw("<clipPath id=\"flask\"><path d=\"" + flaskPath() + "\"/></clipPath>");
        svg.open("clip-path=\"url(#flask)\"");
        const std::string liquid = svg.linear(0, top, 0, 162, {{0, MAGIC_LIGHT}, {0.25, MAGIC}, {1, MAGIC_DEEP}});
        const double wave = 3 * std::sin(level * 9);
        svg.path("M0 " + num(top + wave) + " Q30 " + num(top - 5 - wave) + " 60 " + num(top) + " T120 " + num(top + wave) + " L120 170 L0 170 Z", liquid);
        svg.ellipse(60, top + 1, 44, 4, css(MAGIC_LIGHT), "opacity=\"0.6\"");
        for (int k = 0; k < 5; ++k) {
            const double y = top + 12 + (162 - top - 18) * (k / 5.0);
            if (y < 160) {
                svg.circle(36 + 11 * k, y, 2.5 + (k % 2), css(MAGIC_LIGHT), "opacity=\"0.7\"");
            }
        }
        svg.close();
    }
    if (sparkle > 0) {
        glow(svg, {60, 112}, 60, MAGIC_LIGHT, 0.5 * sparkle);
    }
    // Glass front: outline, highlights, cork.
    svg.path(flaskPath(), "none", ol(3.5));
    svg.path("M30 98 Q24 118 32 140", "none", "stroke=\"white\" stroke-width=\"5\" stroke-linecap=\"round\" opacity=\"0.55\"");
    svg.path("M52 28 L52 60", "none", "stroke=\"white\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.45\"");
    svg.rect(44, 6, 32, 20, 5, svg.linear(44, 0, 76, 0, {{0, lighten(WOOD, 0.5)}, {1, darken(WOOD, 0.2)}}), ol(2.5));
    svg.rect(42, 20, 36, 7, 3, css(GOLD), ol(2));
    if (sparkle > 0) {
        svg.path(twinklePath({82, 96}, 10 * sparkle, 0.25), css(WHITE));
        svg.path(twinklePath({36, 132}, 7 * sparkle, 0.25), css(WHITE));
    }
    return svg.str();
}

std::vector<ArtPiece> potionEmpty(const RecipeArgs& a) {
    ArtPiece p{a.text("name"), bottle(0, 0), int32_t(BW), int32_t(BH)};
    p.trim = false;
    return {p};
}

std::vector<ArtPiece> potionFull(const RecipeArgs& a) {
    ArtPiece p{a.text("name"), bottle(1, 1), int32_t(BW), int32_t(BH)};
    p.trim = false;
    return {p};
}

std::vector<ArtPiece> potionFilling(const RecipeArgs& a) {
    const int32_t n = a.frames(12);
    std::vector<ArtPiece> out;
    for (int32_t i = 0; i < n; ++i) {
        const double t = (i + 1.0) / n;
        ArtPiece p{a.frameName(i), bottle(easeInOut(t), t > 0.8 ? (t - 0.8) / 0.2 : 0), int32_t(BW), int32_t(BH)};
        p.trim = false;
        out.push_back(p);
    }
    return out;
}

// --- Treasure chest ---------------------------------------------------------------------------------------------

std::vector<ArtPiece> chest(const RecipeArgs& a) {
    const bool open = a.text("state") == "open";
    Svg svg(TILE, TILE);
    const std::string wood = svg.linear(0, 30, 0, 80, {{0, lighten(WOOD, 0.35)}, {1, darken(WOOD, 0.35)}});
    dropShadow(svg, "M10 40 H78 V80 H10 Z", 2.5, 3.5, 2, 0.5);
    if (open) {
        // The lid stands open behind; gold shines out of the box.
        svg.path("M12 40 L18 12 Q44 4 70 12 L76 40 Z", css(darken(WOOD, 0.25)), ol(2.5));
        svg.path("M16 38 L21 16 Q44 9 67 16 L72 38 Z", css(darken(WOOD, 0.5)));
        glow(svg, {44, 40}, 40, lighten(GOLD, 0.5), 0.9);
        for (int k = 0; k < 5; ++k) {
            svg.circle(24 + 10 * k, 42 - 3 * (k % 2), 6, svg.radial(22 + 10 * k, 40, 7, {{0, lighten(GOLD, 0.7)}, {1, GOLD_DARK}}), ol(1.5));
        }
    }
    svg.rect(10, 42, 68, 38, 5, wood, ol(3));
    svg.rect(10, 42, 68, 8, 3, css(GOLD), ol(2));
    svg.rect(18, 42, 8, 38, 2, css(GOLD_DARK), ol(1.5));
    svg.rect(62, 42, 8, 38, 2, css(GOLD_DARK), ol(1.5));
    if (!open) {
        svg.path("M10 44 Q10 16 44 14 Q78 16 78 44 Z", wood, ol(3));
        svg.path("M18 44 Q18 20 26 18 L26 44 Z", css(GOLD_DARK), ol(1.5));
        svg.path("M70 44 Q70 20 62 18 L62 44 Z", css(GOLD_DARK), ol(1.5));
        shine(svg, {34, 22}, 12, 4, -10, 0.5);
    }
    svg.rect(37, 46, 14, 16, 3, css(lighten(GOLD, 0.3)), ol(2));
    svg.circle(44, 52, 2.4, css(OUTLINE));
    svg.rect(43, 52, 2, 6, 1, css(OUTLINE));
    if (open) {
        svg.path(twinklePath({30, 30}, 7, 0.25), css(WHITE));
        svg.path(twinklePath({60, 26}, 9, 0.25), css(WHITE));
    }
    ArtPiece p{a.text("name"), svg.str(), TILE, TILE};
    p.trim = false;
    return {p};
}

// --- Booster rewards (72 x 72) -----------------------------------------------------------------------------------

void badge(Svg& svg, Rgb color) {
    dropShadow(svg, "M4 36 A32 32 0 1 0 68 36 A32 32 0 1 0 4 36 Z", 2, 3, 2, 0.45);
    svg.circle(36, 36, 32, svg.radial(28, 26, 44, {{0, lighten(color, 0.45)}, {0.7, color}, {1, darken(color, 0.35)}}), ol(3));
    svg.circle(36, 36, 27, "none", "stroke=\"" + css(lighten(color, 0.55)) + "\" stroke-width=\"1.5\" opacity=\"0.8\"");
}

std::vector<ArtPiece> boosterIcon(const RecipeArgs& a) {
    const std::string kind = a.text("kind");
    Svg svg(72, 72);
    if (kind == "hammer") {
        badge(svg, rgb(0xd9433d));
        svg.open("transform=\"rotate(-35 36 36)\"");
        svg.rect(32, 28, 8, 34, 3, svg.linear(32, 0, 40, 0, {{0, lighten(WOOD, 0.45)}, {1, darken(WOOD, 0.3)}}), ol(2.2));
        svg.rect(17, 14, 38, 18, 5, svg.linear(0, 14, 0, 32, {{0, lighten(GOLD, 0.55)}, {1, GOLD_DARK}}), ol(2.5));
        svg.rect(21, 17, 30, 4, 2, css(lighten(GOLD, 0.75)), "opacity=\"0.8\"");
        svg.close();
    } else if (kind == "machine") {
        // The colour machine: a glass orb on a brass stand, blowing bubbles.
        badge(svg, rgb(0x8a4de0));
        svg.rect(22, 48, 28, 10, 3, css(GOLD), ol(2.2));
        svg.rect(28, 42, 16, 8, 2, css(GOLD_DARK), ol(2));
        svg.circle(36, 30, 15, svg.radial(31, 24, 18, {{0, WHITE, 0.9}, {0.5, BUBBLE, 0.6}, {1, rgb(0x5fb8e8)}}), ol(2.5));
        for (int k = 0; k < 3; ++k) {
            svg.circle(50 + 4 * k, 20 - 5 * k, 3.5 - 0.6 * k, css(lighten(BUBBLE, 0.4)), ol(1.2));
        }
        shine(svg, {31, 24}, 6, 3, -35, 0.9);
    } else if (kind == "moves") {
        badge(svg, rgb(0x2f9e5a));
        svg.path("M36 14 L36 58 M14 36 L58 36", "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"14\" stroke-linecap=\"round\"");
        svg.path("M36 14 L36 58 M14 36 L58 36", "none", "stroke=\"white\" stroke-width=\"8\" stroke-linecap=\"round\"");
    } else {
        a.fail("unknown kind " + kind);
    }
    shine(svg, {24, 20}, 10, 5, -35, 0.5);
    return {{a.text("name"), svg.str(), 72, 72}};
}

// --- Ancient pipes (88 x 88, drawn turned about the cell's centre; the liquid shows through the window) ---------

const Rgb BRONZE = rgb(0xc58a45);

// The pipe's walls along the channels it has, open towards `sides` (n, e, s, w); `window` leaves the centre square
// (23..69) clear for the liquid below.
std::string pipeSvg(bool n, bool e, bool s, bool w, bool window, bool broken) {
    Svg svg(TILE, TILE);
    const double a = 23, b = 69, t = 9; // the channel's inner walls and the walls' thickness
    const std::string metal = svg.linear(0, 0, 88, 88, {{0, lighten(BRONZE, 0.45)}, {0.5, BRONZE}, {1, darken(BRONZE, 0.3)}});
    // The dark interior of the centre and of every open arm, with the glass window cut out of it.
    std::string interior = "M" + num(a) + " " + num(a) + " H" + num(b) + " V" + num(b) + " H" + num(a) + " Z ";
    if (e) interior += "M" + num(b) + " " + num(a) + " H88 V" + num(b) + " H" + num(b) + " Z ";
    if (w) interior += "M0 " + num(a) + " H" + num(a) + " V" + num(b) + " H0 Z ";
    if (n) interior += "M" + num(a) + " 0 H" + num(b) + " V" + num(a) + " H" + num(a) + " Z ";
    if (s) interior += "M" + num(a) + " " + num(b) + " H" + num(b) + " V88 H" + num(a) + " Z ";
    if (window) {
        interior += "M27 27 V65 H65 V27 Z"; // wound the other way: the window stays clear
    }
    svg.path(interior, css(rgb(0x2a1f1a)), "fill-rule=\"nonzero\" opacity=\"0.95\"");
    // Walls: along every closed side of the centre, and both sides of every open arm.
    auto wall = [&](double x0, double y0, double x1, double y1) {
        svg.rect(x0, y0, x1 - x0, y1 - y0, 2, metal, ol(2.2));
    };
    if (!n) wall(a - t, a - t, b + t, a);
    if (!s) wall(a - t, b, b + t, b + t);
    if (!w) wall(a - t, a - t, a, b + t);
    if (!e) wall(b, a - t, b + t, b + t);
    if (n) { wall(a - t, 0, a, a); wall(b, 0, b + t, a); }
    if (s) { wall(a - t, b, a, 88); wall(b, b, b + t, 88); }
    if (w) { wall(0, a - t, a, a); wall(0, b, a, b + t); }
    if (e) { wall(b, a - t, 88, a); wall(b, b, 88, b + t); }
    // Collars where the arms leave the cell.
    auto collar = [&](double x0, double y0, double x1, double y1) {
        svg.rect(x0, y0, x1 - x0, y1 - y0, 2, css(darken(BRONZE, 0.15)), ol(2));
        svg.circle((x0 + x1) / 2, (y0 + y1) / 2, 1.8, css(lighten(BRONZE, 0.6)));
    };
    if (n) { collar(a - t - 2, 2, a + 1, 10); collar(b - 1, 2, b + t + 2, 10); }
    if (s) { collar(a - t - 2, 78, a + 1, 86); collar(b - 1, 78, b + t + 2, 86); }
    if (w) { collar(2, a - t - 2, 10, a + 1); collar(2, b - 1, 10, b + t + 2); }
    if (e) { collar(78, a - t - 2, 86, a + 1); collar(78, b - 1, 86, b + t + 2); }
    if (window) {
        svg.rect(25, 25, 42, 42, 6, "none", "stroke=\"" + css(lighten(BRONZE, 0.5)) + "\" stroke-width=\"3\"");
        svg.rect(25, 25, 42, 42, 6, "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"1.4\"");
        svg.path("M31 36 L36 31", "none", "stroke=\"white\" stroke-width=\"2.5\" stroke-linecap=\"round\" opacity=\"0.6\"");
    }
    if (broken) {
        // A caved-in stretch in the middle: nothing can pass.
        svg.path(polyPath({{28, 38}, {40, 30}, {54, 36}, {60, 50}, {48, 60}, {32, 56}}), css(GRANITE), ol(2.2));
        svg.path(polyPath({{50, 24}, {60, 26}, {58, 34}, {50, 32}}), css(darken(GRANITE, 0.2)), ol(1.6));
        svg.path("M40 30 L44 44 L54 36 M44 44 L40 56", "none", "stroke=\"" + css(darken(GRANITE, 0.4)) + "\" stroke-width=\"1.5\"");
        svg.path("M20 18 L30 26 M66 62 L74 72", "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2.5\" stroke-linecap=\"round\"");
    }
    return svg.str();
}

std::vector<ArtPiece> pipe(const RecipeArgs& a) {
    const std::string kind = a.text("kind");
    std::string svg;
    if (kind == "line") {
        svg = pipeSvg(false, true, false, true, true, false);
    } else if (kind == "elbow") {
        svg = pipeSvg(true, true, false, false, true, false); // opens up and to the right when not turned
    } else if (kind == "center") {
        svg = pipeSvg(true, true, true, true, true, false);
    } else if (kind == "broken") {
        svg = pipeSvg(false, true, false, true, false, true);
    } else {
        a.fail("unknown kind " + kind);
    }
    ArtPiece p{a.text("name"), svg, TILE, TILE};
    p.trim = false;
    return {p};
}

std::vector<ArtPiece> gear(const RecipeArgs& a) {
    const double size = a.number("size", 72);
    const int teeth = a.integer("teeth", 10);
    Svg svg(size, size);
    const Pt c{size / 2, size / 2};
    const double r = size / 2 - 3;
    std::vector<Pt> outline;
    for (int i = 0; i < teeth * 4; ++i) {
        const double ang = 2 * PI * i / (teeth * 4);
        const double rr = (i % 4 < 2) ? r : r * 0.8;
        outline.push_back({c.x + rr * std::cos(ang), c.y + rr * std::sin(ang)});
    }
    svg.path(polyPath(outline), svg.radial(c.x - r * 0.3, c.y - r * 0.3, r * 1.3, {{0, lighten(BRONZE, 0.5)}, {0.7, BRONZE}, {1, darken(BRONZE, 0.4)}}), ol(2.2));
    svg.circle(c.x, c.y, r * 0.55, "none", "stroke=\"" + css(darken(BRONZE, 0.35)) + "\" stroke-width=\"2\"");
    for (int k = 0; k < 4; ++k) {
        const double ang = PI / 4 + PI / 2 * k;
        svg.circle(c.x + r * 0.42 * std::cos(ang), c.y + r * 0.42 * std::sin(ang), r * 0.1, css(darken(BRONZE, 0.6)));
    }
    svg.circle(c.x, c.y, r * 0.2, css(lighten(BRONZE, 0.3)), ol(2));
    return {{a.text("name"), svg.str(), int32_t(size), int32_t(size)}};
}

// The liquid window's texture, 3F x 3F (F = 46): the empty look in the middle square, clear all round it, so a window
// that slides or turns by up to F over it shows the pipe's interior give way to the flow beneath.
std::vector<ArtPiece> fillSquare(const RecipeArgs& a) {
    const double f = a.number("filler", 46);
    const double size = 3 * f;
    ArtPiece p = Raster::piece(a.text("name"), int32_t(size), int32_t(size), [f](double x, double y) {
        if (x < f || x >= 2 * f || y < f || y >= 2 * f) {
            return Rgba{BLACK, 0};
        }
        const double u = (x - f) / f, v = (y - f) / f;
        Rgb c = mix(rgb(0x2b1f2c), rgb(0x4a3a40), 0.5 + 0.5 * Raster::noise(x, y, f, 3, 500));
        // A faint diagonal reflection on the empty glass.
        if (std::fabs(u - v + 0.3) < 0.06) {
            c = lighten(c, 0.3);
        }
        return Rgba{c, 1};
    }, false);
    return {p};
}

} // namespace

void addObjectArt(std::map<std::string, Recipe>& r) {
    r["potionEmpty"] = potionEmpty;
    r["potionFull"] = potionFull;
    r["potionFilling"] = potionFilling;
    r["chest"] = chest;
    r["boosterIcon"] = boosterIcon;
    r["pipe"] = pipe;
    r["gear"] = gear;
    r["fillSquare"] = fillSquare;
}

} // namespace zarrow::content
