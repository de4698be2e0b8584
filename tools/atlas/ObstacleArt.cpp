// Obstacles over the pieces (cage, metal and granite blocks, wand star, brooms) and the clips of their breaking,
// the raised ground's break, the wand star's bubble, and the tutorial's arrows and highlight.
#include "ArtRecipes.h"
#include "ArtStyle.h"

#include <cmath>

namespace zarrow::content {

using namespace style;

namespace {

// Draws obstacles and tutorial marks as SVG text and registers the drawing functions by recipe
// name. A still recipe paints one canvas from back to front and returns its text with a name and
// size; an animated one gives clip a lambda that paints a frame from progress t, index i and count
// n. Helpers such as cageBars and wandStar serve both, with neutral arguments for the resting look
// and t-driven ones for the break. No state is kept between calls: scatter comes from hashUnit, so
// a fragment keeps its direction from frame to frame. Reordering calls changes what covers what.
std::string ol(double w) { return "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"" + num(w) + "\" stroke-linejoin=\"round\""; }

// Small deterministic scatter for fragments.
double hashUnit(int i, int salt) {
    // Unsigned arithmetic wraps on overflow by definition, so the same index and salt give the
    // same value on every platform. A random generator here would make fragments jump between
    // frames, because each frame is drawn from scratch.
    uint32_t h = static_cast<uint32_t>(i) * 747796405u + static_cast<uint32_t>(salt) * 2891336453u;
    // The shift amount is the top four bits plus 4, so it lies between 4 and 19 and stays below
    // the 32-bit width, where a shift would be undefined.
    h = ((h >> ((h >> 28) + 4)) ^ h) * 277803737u;
    // The remainder is taken first, as an integer, and then divided as a double, so results run
    // from 0 to 0.9999 and never reach 1. The sector arithmetic in sparks and groundBreak depends
    // on that upper bound.
    return ((h >> 22) ^ h) % 10000 / 10000.0;
}

// --- Cage ---------------------------------------------------------------------------------------------------------

void cageBars(Svg& svg, Pt c, double spread, double turn, double opacity) {
    // Draws the closed cage when spread and turn are 0, and the flying bars otherwise. The bars
    // overlap at the corners, so opacity is set on the group: it then fades as one picture, and
    // the bars do not show through one another.
    const std::string bar = svg.linear(0, 0, 8, 0, {{0, GOLD_DARK}, {0.45, lighten(GOLD, 0.45)}, {1, GOLD_DARK}});
    svg.open("opacity=\"" + num(opacity) + "\"");
    // Four sides of the frame and two inner bars, each moved out by `spread` and turned by `turn` when breaking.
    struct Bar {
        Pt a, b;
        Pt dir;
    };
    // The third pair is the direction of flight, scaled by spread. The frame sides have length 1
    // and the inner bars about 0.63, so at a spread of 26 a side travels 26 units while an inner
    // bar moves 15.6 sideways and 5.2 down.
    const Bar bars[] = {{{8, 10}, {80, 10}, {0, -1}},  {{8, 78}, {80, 78}, {0, 1}},  {{8, 10}, {8, 78}, {-1, 0}},
                        {{80, 10}, {80, 78}, {1, 0}},  {{32, 10}, {32, 78}, {-0.6, 0.2}}, {{56, 10}, {56, 78}, {0.6, 0.2}}};
    int k = 0;
    for (const Bar& b : bars) {
        const Pt off = b.dir * spread;
        // The pivot includes the offset, so a bar spins about its own middle after moving. Turning
        // about the unmoved middle would swing it along an arc instead.
        const Pt mid = lerp(b.a, b.b, 0.5) + off;
        // Even and odd bars turn opposite ways, at 0.6 to 1 times the requested angle, so they do
        // not tumble in step.
        const double ang = turn * (k % 2 == 0 ? 1 : -1) * (0.6 + 0.4 * hashUnit(k, 3));
        const Pt a = rotate(b.a + off, mid, ang);
        const Pt e = rotate(b.b + off, mid, ang);
        const std::string d = "M" + num(a.x) + " " + num(a.y) + " L" + num(e.x) + " " + num(e.y);
        // Three strokes on the same path make a round bar: a wide dark one leaves a 1.75 unit rim
        // on both sides of the gold, and a thin light one, shifted up and left, is the highlight.
        svg.stroke(d, OUTLINE, 8);
        svg.stroke(d, GOLD, 4.5);
        svg.stroke(d, lighten(GOLD, 0.55), 1.5, "transform=\"translate(-0.8 -0.8)\"");
        ++k;
    }
    // Corner studs and padlock have fixed positions and do not follow the bars, so they are drawn
    // only while the cage is still practically closed. In the break they vanish once 26 *
    // easeOut(t) reaches 2.
    if (spread < 2) {
        for (Pt r : {Pt{8, 10}, Pt{80, 10}, Pt{8, 78}, Pt{80, 78}}) {
            svg.circle(r.x, r.y, 4.5, css(lighten(GOLD, 0.3)), ol(2));
        }
        // The padlock.
        svg.path("M38 62 Q38 52 44 52 Q50 52 50 62", "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"5\"");
        svg.path("M38 62 Q38 52 44 52 Q50 52 50 62", "none", "stroke=\"" + css(METAL) + "\" stroke-width=\"2.5\"");
        svg.rect(35, 60, 18, 15, 3, svg.linear(35, 60, 53, 75, {{0, lighten(GOLD, 0.4)}, {1, GOLD_DARK}}), ol(2));
        svg.circle(44, 66, 2, css(OUTLINE));
        svg.rect(43.2, 66, 1.6, 5, 0.8, css(OUTLINE));
    }
    (void)c;
    svg.close();
}

std::vector<ArtPiece> cage(const RecipeArgs& a) {
    Svg svg(TILE, TILE);
    dropShadow(svg, "M4 6 H84 V82 H4 Z", 2, 3, 2, 0.25);
    cageBars(svg, {44, 44}, 0, 0, 1);
    return {{a.text("name"), svg.str(), TILE, TILE}};
}

// Throws count twinkles outward from c; t is meant to run from 0 to 1, as 1 - t is their opacity.
// The function uses salt, salt + 1 and salt + 2, so two bursts need salts at least three apart to
// scatter independently. A count of 0 draws nothing and never reaches the division.
void sparks(Svg& svg, Pt c, double t, int count, double reach, Rgb color, int salt) {
    for (int i = 0; i < count; ++i) {
        // The hash is below 1, so spark i stays inside its own sector and the ring has no
        // crowding. With a count of 10, spark 3 lies between 108 and 144 degrees.
        const double ang = 2 * PI * (i + hashUnit(i, salt)) / count;
        const double dist = reach * easeOut(t) * (0.55 + 0.45 * hashUnit(i, salt + 1));
        const Pt p{c.x + dist * std::cos(ang), c.y + dist * std::sin(ang)};
        const double r = (3 + 3 * hashUnit(i, salt + 2)) * (1 - t * 0.7);
        svg.path(twinklePath(p, r * 1.6, 0.3), css(lighten(color, 0.5)), "opacity=\"" + num(1 - t) + "\"");
    }
}

std::vector<ArtPiece> cageBreak(const RecipeArgs& a) {
    return clip(a, 10, 132, 132, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // The bars are laid out around (44, 44). Moving them by 22 puts that point at (66, 66),
        // the middle of the 132 canvas, and leaves room for the pieces to fly.
        svg.open("transform=\"translate(22 22)\"");
        glow(svg, {44, 44}, 40 + 20 * t, lighten(GOLD, 0.4), 0.5 * (1 - t));
        cageBars(svg, {44, 44}, 26 * easeOut(t), 0.9 * t, 1 - easeIn(t));
        sparks(svg, {44, 44}, t, 10, 60, GOLD, 5);
        svg.close();
    });
}

// --- Metal and granite blocks -------------------------------------------------------------------------------------

void metalPlate(Svg& svg, const std::vector<Pt>& shape, Pt c) {
    const std::string g = svg.linear(c.x - 40, c.y - 40, c.x + 40, c.y + 40,
                                     {{0, lighten(METAL, 0.5)}, {0.45, METAL}, {1, darken(METAL, 0.35)}});
    svg.path(polyPath(shape), g, ol(3));
}

// A square from 6 to 82 with its corners cut by 4 units, centred on (44, 44). The shadow and the
// plate in metalBlock both use it, so a change here keeps them aligned.
std::vector<Pt> plateShape() { return {{6, 10}, {10, 6}, {78, 6}, {82, 10}, {82, 78}, {78, 82}, {10, 82}, {6, 78}}; }

std::vector<ArtPiece> metalBlock(const RecipeArgs& a) {
    Svg svg(TILE, TILE);
    dropShadow(svg, polyPath(plateShape()), 2.5, 3.5, 2, 0.45);
    metalPlate(svg, plateShape(), {44, 44});
    // The dark frame and the light one a unit down and right of it read as a pressed groove. Its
    // corners, 14 and 14 + 60 = 74, are also the rivet centres below, so the two sets of numbers
    // belong together.
    svg.rect(14, 14, 60, 60, 4, "none", "stroke=\"" + css(darken(METAL, 0.3)) + "\" stroke-width=\"2\"");
    svg.rect(15, 15, 60, 60, 4, "none", "stroke=\"" + css(lighten(METAL, 0.5)) + "\" stroke-width=\"1\" opacity=\"0.7\"");
    // Diagonal brace and rivets.
    svg.stroke("M22 22 L66 66", darken(METAL, 0.3), 6);
    svg.stroke("M22 22 L66 66", lighten(METAL, 0.2), 3);
    for (Pt r : {Pt{14, 14}, Pt{74, 14}, Pt{14, 74}, Pt{74, 74}}) {
        svg.circle(r.x, r.y, 3.6, svg.radial(r.x - 1, r.y - 1, 4, {{0, WHITE}, {1, darken(METAL, 0.3)}}), ol(1.2));
    }
    shine(svg, {28, 22}, 16, 5, -20, 0.55);
    return {{a.text("name"), svg.str(), TILE, TILE}};
}

// Shards of a plate or block flying apart: the picture cut into wedges round the centre.
void shards(Svg& svg, int pieces, double t, Rgb base, bool stone, int salt) {
    // The centre is fixed for a 132 x 132 canvas. Both clips that call this use that size; another
    // canvas would need this point changed as well.
    const Pt c{66, 66};
    for (int i = 0; i < pieces; ++i) {
        // The jitter is added to the edges, not to the wedges. Shard i ends at the angle computed
        // for the start of shard i + 1, both from hashUnit(i + 1, salt), so these neighbours share
        // an edge before they part. Fresh jitter for each end would open cracks in the whole
        // block.
        const double a0 = 2 * PI * i / pieces + 0.3 * hashUnit(i, salt);
        const double a1 = 2 * PI * (i + 1) / pieces + 0.3 * hashUnit(i + 1, salt);
        const double r = 40;
        // Four points: the centre, the two rim corners and a middle rim point pushed out to 42,
        // which keeps the outer side from looking flat. Index 2, that middle point, is used below
        // to find the shard's own centre, so the order matters.
        std::vector<Pt> wedge{{c.x, c.y}, {c.x + r * std::cos(a0), c.y + r * std::sin(a0)},
                              {c.x + r * 1.05 * std::cos((a0 + a1) / 2), c.y + r * 1.05 * std::sin((a0 + a1) / 2)},
                              {c.x + r * std::cos(a1), c.y + r * std::sin(a1)}};
        const double mid = (a0 + a1) / 2;
        const double dist = 38 * easeOut(t);
        // Shards fly out along their middle angle, while the 26 * t * t term pulls them down,
        // since y grows downward in SVG. The fall starts slowly: 6.5 units at t = 0.5 and 26 at t
        // = 1.
        const Pt off{dist * std::cos(mid), dist * std::sin(mid) + 26 * t * t};
        const double spin = (hashUnit(i, salt + 9) - 0.5) * 2.2 * t;
        const Pt centre = lerp(c, wedge[2], 0.5) + off;
        std::vector<Pt> moved;
        for (Pt q : wedge) {
            // The offset goes on before the rotation because the pivot already contains it. The
            // shrink that follows uses the same pivot, so a shard turns and shrinks in place.
            moved.push_back(rotate(q + off, centre, spin));
        }
        moved = scaled(moved, centre, 1 - 0.45 * t);
        // The factor given to lit peaks where mid is -2.2 radians, which points up and left on
        // screen. This agrees with the highlights of the still blocks, which also sit at the upper
        // left.
        const Rgb shade = lit(base, 0.6 * std::cos(mid + 2.2));
        svg.path(polyPath(moved), css(stone ? mix(shade, GRANITE, 0.3) : shade), ol(2) + " opacity=\"" + num(1 - easeIn(t)) + "\"");
    }
}

std::vector<ArtPiece> metalBreak(const RecipeArgs& a) {
    return clip(a, 10, 132, 132, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // The flash comes first so that the shards stand dark against it, and the sparks come last
        // so that they pass in front.
        glow(svg, {66, 66}, 44, WHITE, 0.6 * (1 - t));
        shards(svg, 7, t, METAL, false, 17);
        sparks(svg, {66, 66}, t, 8, 58, rgb(0xcfe6ff), 21);
    });
}

std::vector<Pt> boulder() {
    return {{12, 20}, {26, 8}, {52, 6}, {72, 12}, {82, 30}, {80, 58}, {70, 78}, {44, 83}, {20, 78}, {7, 60}, {6, 36}};
}

std::vector<ArtPiece> graniteBlock(const RecipeArgs& a) {
    Svg svg(TILE, TILE);
    dropShadow(svg, smoothPath(boulder()), 2.5, 4, 2.2, 0.45);
    const std::string g = svg.radial(32, 28, 60, {{0, lighten(GRANITE, 0.4)}, {0.6, GRANITE}, {1, darken(GRANITE, 0.4)}});
    svg.path(smoothPath(boulder()), g, ol(3));
    // Facets and flecks of a hard stone.
    svg.path("M26 12 L36 36 L14 44", "none", "stroke=\"" + css(darken(GRANITE, 0.35)) + "\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
    svg.path("M36 36 L62 30 L78 44", "none", "stroke=\"" + css(darken(GRANITE, 0.35)) + "\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
    svg.path("M36 36 L44 62 L26 76", "none", "stroke=\"" + css(darken(GRANITE, 0.35)) + "\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
    svg.path("M44 62 L70 68", "none", "stroke=\"" + css(darken(GRANITE, 0.35)) + "\" stroke-width=\"2\" stroke-linecap=\"round\"");
    for (int i = 0; i < 16; ++i) {
        // Salts 31, 32 and 33 keep x, y and size unrelated. With one salt for both coordinates,
        // the flecks would line up on the diagonal.
        const double x = 16 + 58 * hashUnit(i, 31);
        const double y = 16 + 58 * hashUnit(i, 32);
        svg.circle(x, y, 1 + 1.2 * hashUnit(i, 33), css(i % 2 ? darken(GRANITE, 0.45) : lighten(GRANITE, 0.5)), "opacity=\"0.8\"");
    }
    shine(svg, {30, 22}, 14, 6, -25, 0.45);
    return {{a.text("name"), svg.str(), TILE, TILE}};
}

std::vector<ArtPiece> graniteBreak(const RecipeArgs& a) {
    return clip(a, 10, 132, 132, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // Dust cloud and chunks.
        for (int k = 0; k < 6; ++k) {
            const double ang = 2 * PI * k / 6 + 0.4;
            const double d = 30 * easeOut(t);
            // The dust ring is squashed to 0.6 in height and sits 4 units below the centre, so it
            // spreads along the ground. It is painted before the shards and stays behind them.
            svg.circle(66 + d * std::cos(ang), 70 + d * std::sin(ang) * 0.6, 14 + 10 * t, css(lighten(GRANITE, 0.5)),
                       "opacity=\"" + num(0.45 * (1 - t)) + "\"");
        }
        shards(svg, 6, t, GRANITE, true, 41);
    });
}

// --- Wand star ----------------------------------------------------------------------------------------------------

void wandStar(Svg& svg, Pt c, double scale, double opacity, double turn) {
    svg.open("opacity=\"" + num(opacity) + "\"");
    // At scale 1 the star reaches 40 units from c, and turn is added to a start angle that points
    // straight up. Radii and line widths share the scale, so the rim keeps its proportions as it
    // grows.
    const std::vector<Pt> star = starPoints(c, 40 * scale, 24 * scale, 5, -PI / 2 + turn);
    glow(svg, c, 44 * scale, PINK, 0.45);
    // A hollow star round the piece: only its rim is drawn, so the piece shows through.
    svg.stroke(polyPath(star), OUTLINE, 9 * scale);
    svg.path(polyPath(star), "none", "stroke=\"" + svg.linear(c.x - 40, c.y - 40, c.x + 40, c.y + 40, {{0, lighten(PINK, 0.55)}, {1, rgb(0xc03aa0)}}) +
                                          "\" stroke-width=\"" + num(5 * scale) + "\" stroke-linejoin=\"round\"");
    // Stepping by two puts a twinkle on the points of the star and skips the notches. This relies
    // on starPoints alternating outer and inner corners, with an outer one first.
    for (size_t i = 0; i < star.size(); i += 2) {
        svg.path(twinklePath(star[i], 5.5 * scale, 0.3), css(WHITE));
    }
    svg.close();
}

std::vector<ArtPiece> wandStarStill(const RecipeArgs& a) {
    Svg svg(TILE, TILE);
    wandStar(svg, {44, 46}, 1, 1, 0);
    return {{a.text("name"), svg.str(), TILE, TILE}};
}

std::vector<ArtPiece> wandStarMatch(const RecipeArgs& a) {
    return clip(a, 10, 132, 132, [&](Svg& svg, double t, int32_t i, int32_t n) {
        glow(svg, {66, 68}, 50, PINK, 0.7 * (1 - t));
        // The centre is the still star's (44, 46) moved by 22 on both axes, so the clip can take
        // over from the still without a jump when both pictures share a middle.
        wandStar(svg, {66, 68}, 1 + 0.45 * easeOut(t), 1 - easeIn(t), 0.8 * t);
        sparks(svg, {66, 68}, t, 12, 62, PINK, 51);
    });
}

// The bubble a wand star blows before it flies off: it swells out of a burst of sparkles.
std::vector<ArtPiece> wandBubble(const RecipeArgs& a) {
    return clip(a, 8, 100, 100, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{50, 50};
        sparks(svg, c, t, 8, 44, PINK, 61);
        const double r = 30 * easeOut(t);
        // The gradient is centred up and left of the bubble. The lower right rim is about 1.46 r
        // away, beyond the 1.3 r end, so it gets the bright last stop; the upper left rim is 0.54
        // r away and stays thin and clear.
        const std::string body = svg.radial(c.x - r * 0.3, c.y - r * 0.35, r * 1.3,
                                            {{0, WHITE, 0.5}, {0.5, BUBBLE, 0.25}, {0.9, BUBBLE, 0.45}, {1, lighten(BUBBLE, 0.5), 0.9}});
        svg.circle(c.x, c.y, r, body, "stroke=\"" + css(lighten(BUBBLE, 0.3)) + "\" stroke-width=\"2\"");
        shine(svg, {c.x - r * 0.35, c.y - r * 0.4}, r * 0.35, r * 0.2, -35, 0.9);
    });
}

// --- Brooms -------------------------------------------------------------------------------------------------------

// A broom pointing right, on its own layer so it can be turned or mirrored for the other directions.
void broom(Svg& svg, double stretch, double lift) {
    // Handle.
    const std::string wood = svg.linear(0, 38, 0, 50, {{0, lighten(WOOD, 0.45)}, {0.5, WOOD}, {1, darken(WOOD, 0.35)}});
    // The handle's left end lies under the bristles and the binding, which are painted later. The
    // lift moves the two corners at the tip but not the curve's control point, so the tip flexes
    // while the grip stays put.
    svg.path("M" + num(30 - 6 * stretch) + " 40 L80 " + num(41 - lift) + " Q85 44 80 " + num(47 - lift) + " L" +
                 num(30 - 6 * stretch) + " 48 Z",
             wood, ol(2.2));
    // Bristles.
    const double back = 4 - 8 * stretch;
    const std::string straw = svg.linear(back, 0, 34, 0, {{0, rgb(0xb8862c)}, {1, lighten(GOLD, 0.35)}});
    svg.path("M34 38 Q20 " + num(26 - 4 * stretch) + " " + num(back) + " " + num(30 - 3 * stretch) + " Q" +
                 num(back + 6) + " 44 " + num(back) + " " + num(58 + 3 * stretch) + " Q20 " + num(62 + 4 * stretch) +
                 " 34 50 Z",
             straw, ol(2.2));
    for (double y : {36.0, 44.0, 52.0}) {
        svg.stroke("M30 " + num(44 + (y - 44) * 0.4) + " L" + num(back + 8) + " " + num(44 + (y - 44) * 1.1),
                   darken(GOLD_DARK, 0.1), 1.2, "opacity=\"0.7\"");
    }
    // Binding.
    svg.rect(30, 37, 7, 14, 2, css(rgb(0x7a3ea0)), ol(1.8));
}

std::string broomSvg(const std::string& direction) {
    Svg svg(TILE, TILE);
    std::string t;
    if (direction == "left") {
        // Mirroring maps x to 88 - x and keeps the lit side of the handle on top, which a half
        // turn would put underneath. Any name other than the three tested, "right" included,
        // leaves the broom unturned.
        t = "translate(88 0) scale(-1 1)";
    } else if (direction == "down") {
        t = "rotate(90 44 44)";
    } else if (direction == "up") {
        t = "rotate(-90 44 44)";
    }
    // Halo and chevron are inside the turned group, so they follow the broom. For "down", the
    // chevron's point at (80, 44) lands at (44, 80).
    svg.open("transform=\"" + t + "\"");
    // A magic halo and a chevron show which way it will sweep.
    glow(svg, {44, 44}, 40, rgb(0xc9a0ff), 0.35);
    svg.path("M62 24 L80 44 L62 64", "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"0.8\"");
    svg.path("M62 24 L80 44 L62 64", "none", "stroke=\"" + css(rgb(0xe6d2ff)) + "\" stroke-width=\"3.5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
    broom(svg, 0, 0);
    svg.close();
    return svg.str();
}

std::vector<ArtPiece> brooms(const RecipeArgs& a) {
    const std::string p = a.text("prefix");
    return {{p + "Right", broomSvg("right"), TILE, TILE},
            {p + "Down", broomSvg("down"), TILE, TILE},
            {p + "Left", broomSvg("left"), TILE, TILE},
            {p + "Up", broomSvg("up"), TILE, TILE}};
}

// The flying broom: it gathers itself (the first frames, skipped in flight), then races on with a trail.
std::vector<ArtPiece> broomFlight(const RecipeArgs& a) {
    return clip(a, 14, 176, 96, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // Counted in frames, not in t, so gathering takes six frames whatever the clip's length.
        // It goes from 1/6 at frame 0 to 1 at frame 5, which meets the constant 1 from frame 6
        // without a jump.
        const double gather = i < 6 ? (i + 1) / 6.0 : 1;
        const double flicker = std::sin(i * 1.9);
        // Trail of sparkles behind it.
        for (int k = 0; k < 7; ++k) {
            const double x = 70 - k * 10 - 4 * flicker * (k % 2);
            // Adding i to the phase makes the wave run along the trail from frame to frame.
            // Sparkles shrink and fade toward the tail: the last, k = 6, has size 2.4 and a
            // quarter of the opacity.
            const double y = 48 + 7 * std::sin(k * 1.3 + i);
            svg.path(twinklePath({x, y}, (6 - k * 0.6) * gather, 0.3), css(lighten(rgb(0xc9a0ff), 0.4)),
                     "opacity=\"" + num(gather * (1 - k / 8.0)) + "\"");
        }
        glow(svg, {110, 48}, 40, rgb(0xc9a0ff), 0.3 + 0.15 * gather);
        // The broom's middle (44, 44) moves to (110, 48), the centre of the glow and half the
        // canvas height, which leaves the left part free for the trail.
        svg.open("transform=\"translate(66 4)\"");
        broom(svg, gather * 0.8, 0.6 * flicker);
        svg.close();
    });
}

// --- Raised ground breaking ---------------------------------------------------------------------------------------

std::vector<ArtPiece> groundBreak(const RecipeArgs& a) {
    return clip(a, 10, 132, 132, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{66, 66};
        for (int k = 0; k < 7; ++k) {
            const double ang = 2 * PI * k / 7 + 0.5;
            const double d = 26 * easeOut(t);
            svg.circle(c.x + d * std::cos(ang), c.y + d * std::sin(ang), 12 + 12 * t, css(lighten(STONE, 0.3)),
                       "opacity=\"" + num(0.5 * (1 - t)) + "\"");
        }
        for (int k = 0; k < 9; ++k) {
            // Each chunk keeps to its own ninth of the circle. Salts 71 to 74 separate angle,
            // distance, size and spin, so a far chunk is not also a large or fast one by rule.
            const double ang = 2 * PI * (k + hashUnit(k, 71)) / 9;
            const double d = (22 + 30 * hashUnit(k, 72)) * easeOut(t);
            const Pt p{c.x + d * std::cos(ang), c.y + d * std::sin(ang) + 30 * t * t};
            const double r = (7 + 6 * hashUnit(k, 73)) * (1 - 0.5 * t);
            std::vector<Pt> chunk = regularPolygon(p, r, 5, ang + 3 * t * (hashUnit(k, 74) - 0.5));
            svg.path(polyPath(chunk), css(lit(STONE, 0.4 * std::cos(ang + 2.2))), ol(1.8) + " opacity=\"" + num(1 - easeIn(t)) + "\"");
        }
    });
}

// --- Tutorial marks -----------------------------------------------------------------------------------------------

std::vector<ArtPiece> arrow(const RecipeArgs& a) {
    const double len = a.number("length", 80);
    const double w = 40;
    Svg svg(len + 8, w + 8);
    const double y = 4 + w / 2;
    // The head takes 45 percent of the length but at most 34 units. At length 80 the cap applies
    // and the shaft ends at x = 50, with the tip at 84; at length 40 the head is 18. The literal
    // must be a double, since std::min needs both arguments of one type.
    const double head = std::min(len * 0.45, 34.0);
    std::vector<Pt> shape{{4, y - 7}, {4 + len - head, y - 7}, {4 + len - head, y - w / 2}, {4 + len, y},
                          {4 + len - head, y + w / 2}, {4 + len - head, y + 7}, {4, y + 7}};
    dropShadow(svg, roundedPath(shape, 3), 2, 3, 1.8, 0.45);
    svg.path(roundedPath(shape, 3), svg.linear(0, y - w / 2, 0, y + w / 2, {{0, lighten(GOLD, 0.55)}, {0.5, GOLD}, {1, GOLD_DARK}}), ol(3));
    const std::vector<Pt> shine{{8, y - 4}, {4 + len - head + 2, y - 4}};
    svg.stroke(polyPath(shine, false), WHITE, 2, "opacity=\"0.6\"");
    return {{a.text("name"), svg.str(), int32_t(len + 8), int32_t(w + 8)}};
}

std::vector<ArtPiece> highlightLoop(const RecipeArgs& a) {
    return clip(a, 12, 120, 120, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // Dividing by n rather than n - 1 makes the frame after the last equal to frame 0, so the
        // loop has no repeated frame. With n = 12 the pulse is fullest at frame 3 and smallest at
        // frame 9.
        const double phase = 2 * PI * i / n;
        const double pulse = 0.5 + 0.5 * std::sin(phase);
        glow(svg, {60, 60}, 54 + 4 * pulse, lighten(GOLD, 0.4), 0.55 + 0.35 * pulse);
        svg.circle(60, 60, 40 + 3 * pulse, "none", "stroke=\"" + css(lighten(GOLD, 0.5)) + "\" stroke-width=\"3\" opacity=\"" + num(0.6 + 0.4 * pulse) + "\"");
        for (int k = 0; k < 4; ++k) {
            // At half the phase, the stars turn 180 degrees in a loop. Four stars 90 degrees apart
            // then land on each other's places, so the restart is not visible; a factor that gives
            // no multiple of 90 would make them jump.
            const double ang = phase / 2 + PI / 2 * k;
            svg.path(twinklePath({60 + 46 * std::cos(ang), 60 + 46 * std::sin(ang)}, 6 + 2 * pulse, 0.3), css(WHITE));
        }
    });
}

std::vector<ArtPiece> hammerTarget(const RecipeArgs& a) {
    Svg svg(100, 100);
    const Pt c{50, 50};
    glow(svg, c, 48, rgb(0xff5a5a), 0.4);
    svg.circle(c.x, c.y, 38, "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"8\"");
    svg.circle(c.x, c.y, 38, "none", "stroke=\"" + css(rgb(0xff6b6b)) + "\" stroke-width=\"4\"");
    for (int k = 0; k < 4; ++k) {
        const double ang = PI / 2 * k;
        // The ticks run from radius 28 to 48 and so cross the ring at 38. They end 2 units from
        // the canvas edge, which limits how far they can grow.
        const Pt p0{c.x + 28 * std::cos(ang), c.y + 28 * std::sin(ang)};
        const Pt p1{c.x + 48 * std::cos(ang), c.y + 48 * std::sin(ang)};
        const std::string d = "M" + num(p0.x) + " " + num(p0.y) + " L" + num(p1.x) + " " + num(p1.y);
        svg.stroke(d, OUTLINE, 8);
        svg.stroke(d, rgb(0xffd0d0), 3.5);
    }
    return {{a.text("name"), svg.str(), 100, 100}};
}

} // namespace

// The functions above have internal linkage, so this map is how other code reaches them. Assigning
// through [] replaces an earlier entry with the same key without any notice; these keys differ
// from those in addPieceArt, so the two can run in either order.
void addObstacleArt(std::map<std::string, Recipe>& r) {
    r["cage"] = cage;
    r["cageBreak"] = cageBreak;
    r["metalBlock"] = metalBlock;
    r["metalBreak"] = metalBreak;
    r["graniteBlock"] = graniteBlock;
    r["graniteBreak"] = graniteBreak;
    r["wandStar"] = wandStarStill;
    r["wandStarMatch"] = wandStarMatch;
    r["wandBubble"] = wandBubble;
    r["brooms"] = brooms;
    r["broomFlight"] = broomFlight;
    r["groundBreak"] = groundBreak;
    r["arrow"] = arrow;
    r["highlightLoop"] = highlightLoop;
    r["hammerTarget"] = hammerTarget;
}

} // namespace zarrow::content
