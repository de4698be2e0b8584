// Pieces: the six jewels (each colour with its own silhouette), the caged pet, and the three special pieces.
#include "ArtRecipes.h"
#include "ArtStyle.h"

#include <cmath>

namespace zarrow::content {

using namespace style;

namespace {

// Draws the playable pieces as SVG text and registers their recipes. A gem picks an outline and a
// colour by name from the recipe's arguments and passes both to drawJewel, while the pet is
// painted from fixed coordinates in layers. The colour bomb's still and burst share colourOrb,
// where a negative t means at rest. The area and line bombs are clips in which the frame index,
// not t, decides the phase, so their phase lengths are tied to frame numbers. Nothing is stored
// between calls, and paint order decides what is in front.
Rgb colorByName(const RecipeArgs& a) {
    const std::string c = a.text("color");
    if (c == "red") return RED;
    if (c == "yellow") return YELLOW;
    if (c == "blue") return BLUE;
    if (c == "green") return GREEN;
    if (c == "cyan") return CYAN;
    if (c == "violet") return VIOLET;
    // No return follows, so the function relies on fail not coming back. Names are compared
    // exactly, so a different case or a stray space also ends here.
    a.fail("unknown color " + c);
}

std::vector<Pt> heart(Pt c, double r) {
    std::vector<Pt> p;
    // An even count matters: i = 0 falls on the notch and i = 9 gives t = PI, the bottom tip. With
    // an odd count no sample would hit the tip and it would be cut flat.
    const int n = 18;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * PI * i / n;
        const double x = 16 * std::pow(std::sin(t), 3);
        // The curve is written with y upward, so the sign is flipped for SVG. For r = 35 the notch
        // comes to -5.1 and the tip to 40.1 relative to c.y, so a heart centred at 44 ends near
        // 84.
        const double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        p.push_back({c.x + x * r / 17, c.y + (y + 2.5) * r / 17});
    }
    return p;
}

std::vector<Pt> drop(Pt c, double r) {
    const Pt tip{c.x, c.y - r * 1.12};
    const Pt centre{c.x, c.y + r * 0.22};
    const double radius = r * 0.8;
    const double d = centre.y - tip.y;
    // The angle at the circle's centre between the tip and the point where a line from the tip
    // touches the circle. Starting the arc there joins the straight sides without a kink. Here
    // radius / d is 0.8 / 1.34 for any positive r, giving about 53 degrees; acos needs the ratio
    // to be at most 1, so the tip must stay outside the circle.
    const double theta = std::acos(radius / d);
    std::vector<Pt> p{tip};
    const int n = 13;
    const double a0 = -PI / 2 + theta;
    const double a1 = 3 * PI / 2 - theta;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts a sample on both touching points. The arc runs from about -37 to
        // 217 degrees, through the bottom, and the outline closes from its last point back to the
        // tip.
        const double a = a0 + (a1 - a0) * i / (n - 1);
        p.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return p;
}

std::vector<Pt> shapeByName(const RecipeArgs& a, Pt c) {
    const std::string s = a.text("shape");
    if (s == "heart") return heart(c, 35);
    // The small downward shifts of star, drop and triangle balance outlines that reach further
    // above their centre than below it. The star, for example, spans about 7 to 78 in a tile
    // centred at 44, where without the shift it would start at 5.
    if (s == "star") return starPoints({c.x, c.y + 2}, 39, 20, 5, -PI / 2);
    if (s == "drop") return drop({c.x, c.y + 3}, 34);
    if (s == "hexagon") return regularPolygon(c, 36, 6, -PI / 2);
    if (s == "diamond") return {{c.x, c.y - 38}, {c.x + 31, c.y}, {c.x, c.y + 38}, {c.x - 31, c.y}};
    if (s == "triangle") {
        auto t = regularPolygon({c.x, c.y + 6}, 42, 3, -PI / 2);
        return t;
    }
    a.fail("unknown shape " + s);
}

// A jewel on an 88 x 88 canvas, centred.
void drawJewel(Svg& svg, const std::vector<Pt>& outline, Pt c, Rgb base) {
    // Shadow, body, shine and twinkle are painted in that order. The shine and twinkle sit at
    // fixed offsets from c, not from the outline, so gems of different shapes catch the light in
    // the same place.
    dropShadow(svg, polyPath(outline), 2.5, 4, 2.2, 0.45);
    facetedJewel(svg, outline, c, base, 0.52, 3);
    shine(svg, {c.x - 11, c.y - 13}, 10, 5.5, -35, 0.75);
    svg.path(twinklePath({c.x - 14, c.y - 16}, 6.5, 0.22), css(WHITE), "opacity=\"0.95\"");
}

ArtPiece gem(const RecipeArgs& a) {
    Svg svg(TILE, TILE);
    const Pt c{44, 44};
    // An unknown shape or colour ends in fail before a piece is returned. C++ does not fix the
    // order in which arguments are evaluated, so if both are wrong, either may be reported.
    drawJewel(svg, shapeByName(a, c), c, colorByName(a));
    return {a.text("name"), svg.str(), TILE, TILE};
}

// The pet: a round furry friend looking out of a small golden cage.
ArtPiece pet(const RecipeArgs& a) {
    Svg svg(TILE, TILE);
    const Pt c{44, 46};
    const Rgb fur = rgb(0xf39a4c);
    // The layers run from back to front: shadow, floor and back, the animal, then bars and rail.
    // The animal looks caged only because the bars are painted after it.
    dropShadow(svg, "M10 50 A34 30 0 0 1 78 50 L78 78 L10 78 Z", 2, 3, 2, 0.4);
    // Cage floor and back.
    svg.rect(10, 70, 68, 10, 4, css(GOLD_DARK), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2.5\"");
    svg.path("M14 70 L14 40 A30 28 0 0 1 74 40 L74 70 Z", css(rgb(0x3a2f5c)), "opacity=\"0.55\"");
    // The pet.
    const std::string furFill = svg.radial(c.x - 6, c.y - 6, 26, {{0, lighten(fur, 0.35)}, {0.7, fur}, {1, darken(fur, 0.25)}});
    std::vector<Pt> fluff;
    for (int i = 0; i < 22; ++i) {
        const double ang = 2 * PI * i / 22;
        // Alternating radii make tufts once the path is smoothed. The count of 22 must stay even,
        // or two long tufts would meet where the ring closes.
        const double r = (i % 2 == 0) ? 22 : 19.5;
        fluff.push_back({c.x + r * std::cos(ang), c.y + 4 + r * 0.92 * std::sin(ang)});
    }
    svg.path(smoothPath(fluff), furFill, "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2.2\"");
    svg.path("M27 34 L24 20 L36 29 Z", css(fur), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"");
    svg.path("M61 34 L64 20 L52 29 Z", css(fur), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"");
    svg.ellipse(c.x, c.y + 13, 11, 7, css(lighten(fur, 0.6)));
    for (double ex : {c.x - 8.5, c.x + 8.5}) {
        svg.ellipse(ex, c.y + 1, 5.5, 6.5, css(WHITE), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"1.5\"");
        // Both pupils are shifted the same way, right and down, rather than mirrored, so the eyes
        // look in one direction.
        svg.circle(ex + 1, c.y + 2, 3.6, css(OUTLINE));
        svg.circle(ex + 2.2, c.y + 0.4, 1.3, css(WHITE));
    }
    svg.path("M41 55 Q44 58 47 55", "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"1.8\" stroke-linecap=\"round\"");
    svg.path("M42 51 L46 51 L44 53.5 Z", css(rgb(0xc2456b)));
    svg.circle(c.x - 15, c.y + 10, 3.2, css(PINK), "opacity=\"0.55\"");
    svg.circle(c.x + 15, c.y + 10, 3.2, css(PINK), "opacity=\"0.55\"");
    // Bars and dome in front.
    const std::string goldBar = svg.linear(0, 0, 88, 0, {{0, GOLD_DARK}, {0.35, lighten(GOLD, 0.4)}, {1, GOLD_DARK}});
    svg.stroke("M14 70 L14 40 A30 28 0 0 1 74 40 L74 70", OUTLINE, 6);
    svg.path("M14 70 L14 40 A30 28 0 0 1 74 40 L74 70", "none", "stroke=\"" + goldBar + "\" stroke-width=\"3\"");
    for (double bx : {28.0, 44.0, 60.0}) {
        // The bars must start just below the dome, an arc with radii 30 and 28 around (44, 40). At
        // x = 44 its top is 12, so the bar starts at 12.5; at x = 28 or 60 it is about 16.3, so
        // the bar starts at 17. Moving a bar means working out its top again.
        const double top = bx == 44 ? 12.5 : 17;
        svg.stroke("M" + num(bx) + " " + num(top) + " L" + num(bx) + " 70", OUTLINE, 5);
        svg.stroke("M" + num(bx) + " " + num(top) + " L" + num(bx) + " 70", lighten(GOLD, 0.2), 2.2);
    }
    svg.circle(44, 10, 4.5, css(GOLD), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\"");
    // The rail is painted last and spans 68 to 76, which hides the feet of the bars at 70.
    svg.rect(10, 68, 68, 8, 3.5, goldBar, "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2.2\"");
    return {a.text("name"), svg.str(), TILE, TILE};
}

// The colour bomb: an orb of all six colours round a white star. Frame t of its burst (t < 0: the still piece).
std::string colourOrb(double t, double size) {
    // The orb's radius depends on grow alone; size sets the canvas and how far the rays reach. A
    // larger canvas therefore gives the burst more room without enlarging the orb.
    Svg svg(size, size);
    const Pt c{size / 2, size / 2};
    const Rgb colours[] = {RED, YELLOW, GREEN, CYAN, BLUE, VIOLET};
    const double burst = t < 0 ? 0 : t;
    // A whole burst turns the orb by 1.2 turns. The rays use half of that, so they trail behind
    // the wedges.
    const double spin = burst * 2.4 * PI;
    const double grow = 1 + 0.25 * bump(clamp01(burst * 1.6));
    // The orb stays solid until 0.65 and then fades evenly to nothing at 1; at 0.825 it is half
    // gone. Both branches give 1 at 0.65, so there is no step.
    const double fade = burst < 0.65 ? 1 : 1 - (burst - 0.65) / 0.35;
    const double r = 32 * grow;
    // A burst of exactly 0 takes the same branch as the resting piece, with a shadow and no rays.
    if (burst > 0) {
        // Rays of every colour shoot out and fade.
        const double reach = 30 + (size / 2 - 30) * easeOut(clamp01(burst * 1.3));
        for (int i = 0; i < 12; ++i) {
            const double ang = spin * 0.5 + 2 * PI * i / 12;
            const Rgb col = colours[i % 6];
            const Pt tip{c.x + reach * std::cos(ang), c.y + reach * std::sin(ang)};
            const Pt l{c.x + 10 * std::cos(ang + 0.25), c.y + 10 * std::sin(ang + 0.25)};
            const Pt rr{c.x + 10 * std::cos(ang - 0.25), c.y + 10 * std::sin(ang - 0.25)};
            // Rays are painted before the orb, which covers their bases at radius 10. They are
            // outside the fading group and have their own opacity, full until about 0.29 and zero
            // at the end.
            svg.path(polyPath({l, tip, rr}), css(lighten(col, 0.25)),
                     "opacity=\"" + num(0.85 * clamp01(1.4 - burst * 1.4)) + "\"");
        }
        glow(svg, c, r * 1.9, WHITE, 0.55 * fade);
    } else {
        // The circle is made of two half arcs because SVG draws nothing for an arc that ends where
        // it starts.
        dropShadow(svg, "M" + num(c.x - r) + " " + num(c.y) + " A" + num(r) + " " + num(r) + " 0 1 0 " +
                            num(c.x + r) + " " + num(c.y) + " A" + num(r) + " " + num(r) + " 0 1 0 " +
                            num(c.x - r) + " " + num(c.y) + " Z",
                   2.5, 4, 2.2, 0.45);
    }
    svg.open("opacity=\"" + num(fade) + "\"");
    // This dark disc lies under the wedges, so any sliver between them shows the outline colour
    // rather than the background.
    svg.circle(c.x, c.y, r + 1.5, css(OUTLINE));
    for (int i = 0; i < 6; ++i) {
        const double a0 = spin + 2 * PI * i / 6 - PI / 2;
        const double a1 = a0 + 2 * PI / 6;
        const Pt p0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
        const Pt p1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
        // Swirled wedges: the inner edge bends, which makes the orb look as if it turns.
        const Pt bend = rotate(lerp(c, p0, 0.55), c, 0.6);
        // The wedge runs from the centre along the bent edge to p0, then along the rim to p1. The
        // arc flags 0 0 1 choose the short way, clockwise on screen, which fits a step of 60
        // degrees; a wedge over 180 would need the large-arc flag.
        const std::string d = "M" + num(c.x) + " " + num(c.y) + " Q" + num(bend.x) + " " + num(bend.y) + " " +
                              num(p0.x) + " " + num(p0.y) + " A" + num(r) + " " + num(r) + " 0 0 1 " + num(p1.x) +
                              " " + num(p1.y) + " Z";
        const Rgb col = colours[i];
        const std::string g = svg.radial(c.x - 8, c.y - 10, r * 1.2, {{0, lighten(col, 0.45)}, {0.6, col}, {1, darken(col, 0.3)}});
        svg.path(d, g);
    }
    svg.circle(c.x, c.y, r, "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"3\"");
    const std::string core = svg.radial(c.x, c.y, 15, {{0, WHITE}, {0.6, lighten(YELLOW, 0.7)}, {1, WHITE, 0}});
    svg.circle(c.x, c.y, 15, core);
    svg.path(polyPath(starPoints(c, 12, 5.5, 5, -PI / 2 + spin)), css(WHITE),
             "stroke=\"" + css(lighten(YELLOW, 0.2)) + "\" stroke-width=\"1.2\" stroke-linejoin=\"round\"");
    shine(svg, {c.x - r * 0.38, c.y - r * 0.45}, r * 0.34, r * 0.18, -35, 0.8);
    svg.close();
    return svg.str();
}

std::vector<ArtPiece> colourBombStill(const RecipeArgs& a) {
    const int32_t size = a.integer("size", 176);
    return {{a.text("name"), colourOrb(-1, size), size, size}};
}

std::vector<ArtPiece> colourBombBurst(const RecipeArgs& a) {
    const int32_t n = a.frames(30);
    const int32_t size = a.integer("size", 176);
    std::vector<ArtPiece> out;
    for (int32_t i = 0; i < n; ++i) {
        // Progress starts at 1/n, not 0, so the first frame already differs from the still, and
        // the last one is exactly 1, where orb and rays are fully faded. Both recipes centre the
        // orb on half the size, so equal sizes keep it in place.
        out.push_back({a.frameName(i), colourOrb((i + 1.0) / n, size), size, size});
    }
    return out;
}

// The area bomb: a dark orb with a golden band and a burning fuse; frames from 17 on glow for the idle swing.
std::vector<ArtPiece> areaBomb(const RecipeArgs& a) {
    return clip(a, 24, TILE, TILE, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const int32_t burnFrames = 17;
        const Pt c{42, 48};
        // The fuse burns over frames 0 to 16: frame 8 gives 0.5 and frame 16 gives 1, and later
        // frames hold there.
        const double burn = std::min(1.0, i / double(burnFrames - 1));
        // With 24 frames, heat goes from 1/7 at frame 17 to 1 at frame 23. In a clip of 17 frames
        // or fewer, the index never reaches burnFrames, so the division by n - burnFrames is not
        // evaluated with a zero.
        const double heat = i >= burnFrames ? (i - burnFrames + 1.0) / (n - burnFrames) : 0;
        dropShadow(svg, "M8 48 A34 34 0 1 0 76 48 A34 34 0 1 0 8 48 Z", 2.5, 4, 2.2, 0.45);
        if (heat > 0) {
            glow(svg, c, 44, FIRE, 0.35 + 0.5 * heat);
        }
        const Rgb body = mix(rgb(0x3b2a6b), rgb(0x7a2f5a), heat * 0.8);
        const std::string g = svg.radial(c.x - 10, c.y - 12, 40, {{0, lighten(body, 0.45)}, {0.55, body}, {1, darken(body, 0.45)}});
        svg.circle(c.x, c.y, 30, g, "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"3\"");
        // Golden band with a rune.
        svg.path("M13 44 Q42 56 71 44 L71 52 Q42 64 13 52 Z", css(GOLD), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\"");
        svg.path(polyPath(starPoints({c.x, c.y + 6}, 7, 3, 4, -PI / 2)), css(lighten(GOLD, 0.6)),
                 "stroke=\"" + css(GOLD_DARK) + "\" stroke-width=\"1\"");
        // Fuse collar and fuse; the burnt part shortens it.
        svg.rect(50, 15, 14, 10, 3, css(GOLD_DARK), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\" transform=\"rotate(35 57 20)\"");
        const Pt f0{60, 15};
        const Pt f1{68, 6};
        const Pt f2{78, 8};
        // A point on the quadratic curve from f0 at the collar, u = 0, to the free end f2, u = 1,
        // with f1 as the control point.
        auto fusePoint = [&](double u) {
            const double v = 1 - u;
            return Pt{v * v * f0.x + 2 * v * u * f1.x + u * u * f2.x, v * v * f0.y + 2 * v * u * f1.y + u * u * f2.y};
        };
        // A stub of 15 percent is left when burning ends, so the spark stays clear of the collar.
        // Half way, at frame 8, the end is at 0.575.
        const double end = 1 - 0.85 * burn;
        std::vector<Pt> fuse;
        for (int k = 0; k <= 10; ++k) {
            // The shortened fuse is resampled from 0 to end, so its last point is exactly where
            // the spark is drawn. Both need the same end value to stay joined.
            fuse.push_back(fusePoint(end * k / 10));
        }
        svg.stroke(polyPath(fuse, false), OUTLINE, 5.5);
        svg.stroke(polyPath(fuse, false), rgb(0xcaa27a), 2.8);
        const Pt spark = fusePoint(end);
        const double flicker = 0.8 + 0.2 * std::sin(i * 2.1);
        glow(svg, spark, 11 * flicker, FIRE, 0.9);
        svg.path(twinklePath(spark, 7 * flicker, 0.3), css(lighten(YELLOW, 0.5)));
        shine(svg, {c.x - 11, c.y - 13}, 10, 6, -35, 0.6);
    });
}

// The line bomb: a little dragon in a medallion. It breathes, then winds up (frames from `windup` on) with a
// growing glow in its mouth and puffs of smoke.
std::vector<ArtPiece> lineBomb(const RecipeArgs& a) {
    const int32_t windup = a.integer("windup", 14);
    // This is the colour of the dragon's hide, not a size factor.
    const Rgb scale = rgb(0xe05a2a);
    return clip(a, 24, TILE, TILE, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{44, 46};
        // One full breath fills the frames before windup and returns to 0 where the next phase
        // takes over, so the head does not jump. The test also keeps a windup of 0 from dividing
        // by zero.
        const double breathe = i < windup ? std::sin(2 * PI * i / windup) : 0;
        // With 24 frames and a windup of 14, this rises from 1/8 at frame 14 to 1 at frame 21, and
        // the last two frames hold the full pose. It needs a clip longer than windup + 2 frames to
        // rise in this way.
        const double wind = i >= windup ? std::min(1.0, (i - windup + 1.0) / (n - 2 - windup)) : 0;
        const double puff = 1 + 0.1 * wind;
        dropShadow(svg, "M10 46 A34 34 0 1 0 78 46 A34 34 0 1 0 10 46 Z", 2.5, 4, 2.2, 0.45);
        // Medallion.
        const std::string disc = svg.radial(c.x - 8, c.y - 10, 40, {{0, rgb(0x5b4a8e)}, {1, rgb(0x241a40)}});
        svg.circle(c.x, c.y, 33, disc, "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"3\"");
        svg.circle(c.x, c.y, 29.5, "none", "stroke=\"" + css(GOLD) + "\" stroke-width=\"2.5\"");
        if (wind > 0) {
            glow(svg, {c.x, c.y + 14}, 20 + 18 * wind, FIRE, 0.4 + 0.5 * wind);
        }
        // The head moves inside this group while medallion and glow stay still. Whatever should
        // bob with the breath must be drawn before the matching close.
        svg.open("transform=\"translate(0 " + num(breathe * 1.2) + ")\"");
        // Horns and frills.
        svg.path("M30 28 Q22 12 30 8 Q30 18 38 24 Z", css(GOLD), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"");
        svg.path("M58 28 Q66 12 58 8 Q58 18 50 24 Z", css(GOLD), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"");
        svg.path("M20 42 L10 36 L16 48 L10 56 L22 52 Z", css(darken(scale, 0.15)), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"");
        svg.path("M68 42 L78 36 L72 48 L78 56 L66 52 Z", css(darken(scale, 0.15)), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"");
        // Head and snout (the snout swells as it winds up).
        const std::string head = svg.radial(c.x - 6, c.y - 12, 30, {{0, lighten(scale, 0.4)}, {0.7, scale}, {1, darken(scale, 0.3)}});
        svg.ellipse(c.x, c.y - 3, 22, 19, head, "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2.5\"");
        svg.ellipse(c.x, c.y + 12, 15 * puff, 11 * puff, head, "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"2.5\"");
        svg.circle(c.x - 5, c.y + 9, 1.8, css(OUTLINE));
        svg.circle(c.x + 5, c.y + 9, 1.8, css(OUTLINE));
        // Mouth: a line at rest, a glowing opening while winding up.
        if (wind > 0) {
            // The opening grows from about 2.9 by 1.4 at the first windup frame to 9 by 4 at full
            // windup. The constants 2 and 1 keep it visible when wind is small.
            svg.ellipse(c.x, c.y + 17, 7 * wind + 2, 3 * wind + 1, css(lighten(YELLOW, 0.4)),
                        "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"1.6\"");
        } else {
            svg.path("M36 17 Q44 22 52 17", "none", "transform=\"translate(0 41)\" stroke=\"" + css(OUTLINE) + "\" stroke-width=\"1.8\" stroke-linecap=\"round\"");
        }
        // Eyes (a blink in the resting breath).
        const bool blink = i == windup / 2;
        for (double ex : {c.x - 9.0, c.x + 9.0}) {
            if (blink) {
                svg.stroke("M" + num(ex - 5) + " " + num(c.y - 6) + " L" + num(ex + 5) + " " + num(c.y - 6), OUTLINE, 2);
            } else {
                svg.ellipse(ex, c.y - 6, 5.5, 6, css(lighten(YELLOW, 0.3)), "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"1.6\"");
                svg.ellipse(ex, c.y - 6, 1.7, 4.6, css(OUTLINE));
            }
        }
        shine(svg, {c.x - 9, c.y - 16}, 8, 4, -30, 0.55);
        svg.close();
        // The smoke is outside the moving group, which makes no difference to its place because
        // breathe is 0 whenever wind is above 0. The puffs rise by up to 6 units while they grow
        // and thicken.
        if (wind > 0) {
            for (int k = 0; k < 2; ++k) {
                const double s = (k == 0 ? -1 : 1);
                const double lift = 6 * wind;
                svg.circle(c.x + s * 8, c.y + 3 - lift, 3 + 2 * wind, css(rgb(0xd9d2e6)), "opacity=\"" + num(0.7 * wind) + "\"");
            }
        }
    });
}

} // namespace

void addPieceArt(std::map<std::string, Recipe>& r) {
    // gem and pet return a single piece, so a lambda wraps it in the vector that a recipe returns.
    // The other functions already have that form and are stored directly.
    r["gem"] = [](const RecipeArgs& a) { return std::vector<ArtPiece>{gem(a)}; };
    r["pet"] = [](const RecipeArgs& a) { return std::vector<ArtPiece>{pet(a)}; };
    r["colourBomb"] = colourBombStill;
    r["colourBombBurst"] = colourBombBurst;
    r["areaBomb"] = areaBomb;
    r["lineBomb"] = lineBomb;
}

} // namespace zarrow::content
