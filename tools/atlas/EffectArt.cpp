// One-shot effects: matches, hints, the selection frame, bubbles and their sparkles, and the clips of the special
// pieces and boosters (transform, explosions, the dragon's blow and fireballs, blown pieces, the hammer).
#include "ArtRecipes.h"
#include "ArtStyle.h"

#include <cmath>

namespace zarrow::content {

using namespace style;

namespace {

// Outline attributes shared by the solid shapes here. The string ends without a space and sets no
// opacity, so a caller that adds more attributes must begin them with a space.
std::string ol(double w) { return "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"" + num(w) + "\" stroke-linejoin=\"round\""; }

// A hash in place of a random generator: the same i and salt give the same value in each frame, so
// a particle keeps its direction and speed through a clip. Different salts give one particle
// unrelated values. The unsigned arithmetic wraps by design.
double unit(int i, int salt) {
    uint32_t h = static_cast<uint32_t>(i) * 2654435761u + static_cast<uint32_t>(salt) * 40503u + 17u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The remainder is 0 to 9999, so the result runs from 0 to 0.9999 and stays below 1.
    return (h % 10000) / 10000.0;
}

// A ring of light that widens and thins.
void ring(Svg& svg, Pt c, double r, double width, Rgb color, double opacity) {
    // Draws one still ring; callers animate it by passing another radius and width for each frame.
    // The stroke straddles the circle, so it reaches r + width / 2, which must fit in the frame.
    svg.circle(c.x, c.y, r, "none", "stroke=\"" + css(color) + "\" stroke-width=\"" + num(width) + "\" opacity=\"" + num(opacity) + "\"");
}

// Draws `count` evenly spaced kites, pointed at both ends and widest 30% of the way out. `turn` is
// the first ray's angle in radians.
void rays(Svg& svg, Pt c, int count, double inner, double outer, double width, Rgb color, double opacity, double turn) {
    for (int i = 0; i < count; ++i) {
        const double a = turn + 2 * PI * i / count;
        const Pt p0{c.x + inner * std::cos(a), c.y + inner * std::sin(a)};
        const Pt p1{c.x + outer * std::cos(a), c.y + outer * std::sin(a)};
        // {-sin a, cos a} is the unit vector across the ray. The offset goes to both sides, so a
        // ray is 2 * width across at its widest.
        const Pt s1 = rotate(lerp(p0, p1, 0.3), p0, 0.0) + Pt{-std::sin(a), std::cos(a)} * width;
        const Pt s2 = lerp(p0, p1, 0.3) - Pt{-std::sin(a), std::cos(a)} * width;
        svg.path(polyPath({p0, s1, p1, s2}), css(color), "opacity=\"" + num(opacity) + "\"");
    }
}

std::vector<ArtPiece> matchEffect(const RecipeArgs& a) {
    return clip(a, 10, 132, 132, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{66, 66};
        glow(svg, c, 30 + 26 * t, lighten(YELLOW, 0.6), 0.8 * (1 - t));
        // With the easing at 1 the ring has radius 56 and the rays end at 60, both inside the 66
        // pixels from centre to frame edge. Larger values here need a larger frame.
        ring(svg, c, 18 + 38 * easeOut(t), 5 * (1 - t) + 1, lighten(YELLOW, 0.7), 1 - t);
        rays(svg, c, 8, 10 + 20 * t, 26 + 34 * easeOut(t), 3.5 * (1 - t) + 0.5, WHITE, 1 - easeIn(t), 0.2);
        for (int k = 0; k < 6; ++k) {
            const double ang = 2 * PI * k / 6 + 0.5;
            const double d = 16 + 40 * easeOut(t);
            svg.path(twinklePath({c.x + d * std::cos(ang), c.y + d * std::sin(ang)}, 7 * (1 - t) + 1, 0.3), css(WHITE),
                     "opacity=\"" + num(1 - t) + "\"");
        }
    });
}

// The hint: a glow round a piece that brightens from the first frame to the last (the hint runs it back and forth).
std::vector<ArtPiece> hintGlow(const RecipeArgs& a) {
    return clip(a, 13, 110, 110, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // Dividing by n - 1 makes the first frame exactly 0 and the last exactly 1, so the clip
        // needs at least two frames. With n = 13, frame 6 gives 0.5.
        const double glowing = i / double(n - 1);
        const Pt c{55, 55};
        glow(svg, c, 52, lighten(YELLOW, 0.5), 0.25 + 0.55 * glowing);
        // The corner moves out by 2 while the size grows by 4, which keeps the square centred on
        // 55: 12 + 86 / 2 and 10 + 90 / 2.
        svg.rect(12 - 2 * glowing, 12 - 2 * glowing, 86 + 4 * glowing, 86 + 4 * glowing, 20, "none",
                 "stroke=\"" + css(lighten(YELLOW, 0.6)) + "\" stroke-width=\"" + num(2 + 2.5 * glowing) +
                     "\" opacity=\"" + num(0.35 + 0.65 * glowing) + "\"");
    });
}

// A single still picture, so it builds its piece directly instead of going through clip.
std::vector<ArtPiece> selectFrame(const RecipeArgs& a) {
    Svg svg(96, 96);
    glow(svg, {48, 48}, 50, lighten(GOLD, 0.4), 0.35);
    // The dark stroke goes first and is wider than the gold one on the same path, leaving (7 -
    // 3.5) / 2 = 1.75 pixels of outline on each side of the gold.
    svg.rect(5, 5, 86, 86, 16, "none", "stroke=\"" + css(OUTLINE) + "\" stroke-width=\"7\"");
    svg.rect(5, 5, 86, 86, 16, "none",
             "stroke=\"" + svg.linear(0, 0, 96, 96, {{0, lighten(GOLD, 0.6)}, {0.5, GOLD}, {1, lighten(GOLD, 0.3)}}) + "\" stroke-width=\"3.5\"");
    for (Pt p : {Pt{8, 8}, Pt{88, 8}, Pt{8, 88}, Pt{88, 88}}) {
        svg.path(twinklePath(p, 8, 0.28), css(WHITE));
    }
    return {{a.text("name"), svg.str(), 96, 96}};
}

void bubbleBody(Svg& svg, Pt c, double rx, double ry, double opacity) {
    // The gradient is circular, so it is sized by the longer radius when the bubble is squashed.
    const double r = std::max(rx, ry);
    // `opacity` scales these stops and also the whole ellipse below, so the fill fades with its
    // square while the strokes fade linearly: at 0.5 the fill keeps a quarter of its strength.
    const std::string body = svg.radial(c.x - r * 0.3, c.y - r * 0.35, r * 1.35,
                                        {{0, WHITE, 0.35 * opacity}, {0.55, BUBBLE, 0.18 * opacity}, {0.88, BUBBLE, 0.5 * opacity},
                                         {1, lighten(BUBBLE, 0.6), 0.95 * opacity}});
    svg.ellipse(c.x, c.y, rx, ry, body, "stroke=\"" + css(lighten(BUBBLE, 0.2)) + "\" stroke-width=\"2.5\" opacity=\"" + num(opacity) + "\"");
    svg.ellipse(c.x, c.y, rx, ry, "none", "stroke=\"" + css(rgb(0x3a6fa0)) + "\" stroke-width=\"1\" opacity=\"" + num(0.6 * opacity) + "\"");
    // A rainbow sheen on the lower right, a window reflection on the upper left.
    svg.path("M" + num(c.x + rx * 0.2) + " " + num(c.y + ry * 0.9) + " A" + num(rx * 0.95) + " " + num(ry * 0.95) + " 0 0 0 " +
                 num(c.x + rx * 0.92) + " " + num(c.y + ry * 0.2),
             "none", "stroke=\"" + css(PINK) + "\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"" + num(0.55 * opacity) + "\"");
    shine(svg, {c.x - rx * 0.42, c.y - ry * 0.45}, rx * 0.3, ry * 0.16, -40, 0.95 * opacity);
    svg.circle(c.x - rx * 0.12, c.y - ry * 0.66, 2.5, css(WHITE), "opacity=\"" + num(0.9 * opacity) + "\"");
}

// The bubble: the first frame is the bubble on a tile; all frames, run back and forth, make the flying bubble wobble.
std::vector<ArtPiece> bubble(const RecipeArgs& a) {
    return clip(a, 6, TILE, TILE, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // Half a sine wave: zero in the first and last frames and widest between them, so the
        // first frame is a true circle. It divides by n - 1, so at least two frames are needed.
        const double w = std::sin(PI * i / (n - 1));
        // What one radius gains the other loses, which keeps the area nearly constant. At most the
        // bubble is 42.5 wide from the centre plus 1.25 of stroke, 43.75, just inside the tile's
        // 44.
        bubbleBody(svg, {44, 44}, 40 + 2.5 * w, 40 - 2.5 * w, 1);
    });
}

std::vector<ArtPiece> twinkle(const RecipeArgs& a) {
    return clip(a, 8, 32, 32, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // Samples the middle of each frame's time slot, so neither end of the curve is drawn: with
        // n = 8 the inputs run from 0.0625 to 0.9375.
        const double size = bump((i + 0.5) / n);
        glow(svg, {16, 16}, 14 * size + 2, lighten(BUBBLE, 0.5), 0.8);
        svg.path(twinklePath({16, 16}, 3 + 11 * size, 0.22), css(WHITE), "transform=\"rotate(" + num(20 * i) + " 16 16)\"");
    });
}

std::vector<ArtPiece> bubblePop(const RecipeArgs& a) {
    return clip(a, 7, 128, 128, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{64, 64};
        // The body shows only in the first two frames; from then on the ring and the droplets,
        // which start at the same radius of 40, carry the burst.
        if (i < 2) {
            bubbleBody(svg, c, 40 + 8 * t, 40 + 8 * t, 1 - t);
        }
        ring(svg, c, 40 + 20 * easeOut(t), 3 * (1 - t) + 0.5, lighten(BUBBLE, 0.5), 1 - t);
        for (int k = 0; k < 10; ++k) {
            // Each droplet strays up to half of its 36 degree sector, so neighbours stay more than
            // 18 degrees apart.
            const double ang = 2 * PI * (k + unit(k, 3) * 0.5) / 10;
            const double d = 40 + 20 * easeOut(t) * (0.7 + 0.5 * unit(k, 4));
            // y points down in SVG, so the 8 * t * t term makes the droplets sag as if falling.
            svg.circle(c.x + d * std::cos(ang), c.y + d * std::sin(ang) + 8 * t * t, 3.5 * (1 - t) + 1,
                       css(lighten(BUBBLE, 0.4)), "opacity=\"" + num(1 - t) + "\"");
        }
    });
}

// A bomb has been made: a ring of magic draws in and flashes (pivot at the centre of the 154 x 154 frames).
std::vector<ArtPiece> transform(const RecipeArgs& a) {
    return clip(a, 12, 154, 154, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{77, 77};
        // The drawing in ends at t = 0.7 and then holds. The flash starts at 0.6, so the two
        // overlap and the ring does not seem to stop before the light comes.
        const double in = easeIn(std::min(1.0, t / 0.7));
        const double flash = t > 0.6 ? bump((t - 0.6) / 0.4) : 0;
        ring(svg, c, 70 - 44 * in, 6, rgb(0xc9a0ff), 0.9 * (1 - flash * 0.5));
        for (int k = 0; k < 8; ++k) {
            const double ang = 2 * PI * k / 8 + 3 * t;
            // The stars close from 70 to 24 while the ring closes from 70 to 26, so they end just
            // inside it. At 70 a star of size 7 reaches 77, the frame's edge.
            const double d = 70 - 46 * in;
            svg.path(twinklePath({c.x + d * std::cos(ang), c.y + d * std::sin(ang)}, 7, 0.3), css(WHITE), "opacity=\"" + num(1 - flash * 0.6) + "\"");
        }
        glow(svg, c, 30 + 40 * flash, WHITE, 0.3 + 0.7 * flash);
    });
}

// Three layers of one wavy outline, largest first so that the paler inner ones stay visible. They
// share the outline's points and therefore flicker together.
void flame(Svg& svg, Pt c, double r, double phase, double opacity) {
    std::vector<Pt> p;
    for (int k = 0; k < 16; ++k) {
        const double ang = 2 * PI * k / 16;
        // The two waves move in opposite directions, so the shape changes instead of merely
        // turning. The radius stays between 0.46 r and 1.1 r; leave room for that extra tenth.
        // Adding 2 * PI to `phase` gives the same outline, which lets a clip loop.
        const double rr = r * (0.78 + 0.22 * std::sin(ang * 5 + phase) + 0.1 * std::sin(ang * 3 - phase * 2));
        p.push_back({c.x + rr * std::cos(ang), c.y + rr * std::sin(ang)});
    }
    svg.path(smoothPath(p), css(FIRE), "opacity=\"" + num(opacity) + "\"");
    svg.path(smoothPath(scaled(p, c, 0.68)), css(rgb(0xffc43d)), "opacity=\"" + num(opacity) + "\"");
    svg.path(smoothPath(scaled(p, c, 0.38)), css(rgb(0xfff3b0)), "opacity=\"" + num(opacity) + "\"");
}

// The area bomb goes off: a flash, a fireball and a shock ring over three cells each way.
std::vector<ArtPiece> explosion(const RecipeArgs& a) {
    return clip(a, 16, 264, 264, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{132, 132};
        glow(svg, c, 60 + 70 * t, rgb(0xffd36b), 0.9 * (1 - t));
        // At its widest the ring reaches 130 plus half a stroke, 130.5 of the 132 pixels
        // available.
        ring(svg, c, 30 + 100 * easeOut(t), 12 * (1 - t) + 1, rgb(0xffe7a8), 1 - t);
        flame(svg, c, 30 + 60 * easeOut(t), t * 6, 1 - easeIn(t));
        for (int k = 0; k < 12; ++k) {
            const double ang = 2 * PI * (k + unit(k, 9) * 0.6) / 12;
            // Embers finish 96.5 to 125 pixels out, according to each one's own hash value.
            const double d = 30 + 95 * easeOut(t) * (0.7 + 0.3 * unit(k, 10));
            const Pt p{c.x + d * std::cos(ang), c.y + d * std::sin(ang)};
            svg.circle(p.x, p.y, 7 * (1 - t) + 1, css(rgb(0xffb347)), "opacity=\"" + num(1 - t) + "\"");
        }
    });
}

// The dragon blows: a burst of flame on its cell.
std::vector<ArtPiece> blow(const RecipeArgs& a) {
    return clip(a, 12, 176, 176, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{88, 88};
        glow(svg, c, 50 + 30 * t, rgb(0xffc43d), 0.8 * (1 - t));
        flame(svg, c, 24 + 40 * easeOut(t), t * 8, 1 - easeIn(t));
        for (int k = 0; k < 4; ++k) {
            const double ang = PI / 2 * k;
            const double d = 20 + 60 * easeOut(t);
            // Four small flames leave along the axes, shrinking from 20 to 4 as they go. Adding k
            // to the phase keeps them from flickering alike.
            flame(svg, {c.x + d * std::cos(ang), c.y + d * std::sin(ang)}, 16 * (1 - t) + 4, t * 5 + k, 1 - t);
        }
    });
}

// The dragon's fireball, flying to the right of its pivot (the centre of the 272 x 90 frame) with its tail behind.
std::vector<ArtPiece> fireball(const RecipeArgs& a) {
    return clip(a, 8, 272, 90, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // Divides by n, not n - 1: the frame after the last would equal the first, so the loop
        // repeats no picture.
        const double phase = 2 * PI * i / n;
        const Pt head{180, 45};
        // From the tail's tip to the head, so each larger, stronger puff covers the one behind it.
        // The radius is about 5.4 at k = 10 and 26.6 at k = 1.
        for (int k = 10; k >= 1; --k) {
            const double x = head.x - k * 15;
            const double y = head.y + 5 * std::sin(phase + k * 0.8);
            const double r = 26 * (1 - k / 11.0) + 3;
            svg.circle(x, y, r, css(mix(rgb(0xffc43d), FIRE, k / 10.0)), "opacity=\"" + num(0.85 * (1 - k / 11.0)) + "\"");
        }
        glow(svg, head, 44, rgb(0xffd36b), 0.7);
        flame(svg, head, 28, phase, 1);
    });
}

// A piece blown by a bomb: it bursts into hot shards.
std::vector<ArtPiece> blownPiece(const RecipeArgs& a) {
    return clip(a, 10, 132, 132, [&](Svg& svg, double t, int32_t i, int32_t n) {
        const Pt c{66, 66};
        glow(svg, c, 34 + 20 * t, rgb(0xffb347), 0.7 * (1 - t));
        for (int k = 0; k < 9; ++k) {
            // Here the hash spans the whole 40 degree sector, so shards may bunch up, unlike the
            // more even droplets of bubblePop.
            const double ang = 2 * PI * (k + unit(k, 21)) / 9;
            const double d = 50 * easeOut(t) * (0.6 + 0.4 * unit(k, 22));
            const Pt p{c.x + d * std::cos(ang), c.y + d * std::sin(ang)};
            svg.path(polyPath(regularPolygon(p, 6 * (1 - t) + 2, 3, ang + 4 * t)), css(lighten(FIRE, 0.3)),
                     ol(1.2) + " opacity=\"" + num(1 - t) + "\"");
        }
        ring(svg, c, 20 + 30 * easeOut(t), 3 * (1 - t) + 0.5, rgb(0xffe7a8), 1 - t);
    });
}

// The hammer turned about the end of its handle; its head's centre lies 88 pixels up the handle.
void hammer(Svg& svg, Pt hinge, double degrees) {
    // Everything up to close() is drawn upright above the hinge and turned as one. Positive
    // degrees turn clockwise on screen, so negative ones lean the hammer to the left.
    svg.open("transform=\"rotate(" + num(degrees) + " " + num(hinge.x) + " " + num(hinge.y) + ")\"");
    const std::string wood = svg.linear(hinge.x - 6, 0, hinge.x + 6, 0, {{0, lighten(WOOD, 0.4)}, {1, darken(WOOD, 0.3)}});
    svg.rect(hinge.x - 6, hinge.y - 80, 12, 80, 5, wood, ol(2.5));
    const std::string head = svg.linear(0, hinge.y - 106, 0, hinge.y - 70, {{0, lighten(GOLD, 0.5)}, {1, GOLD_DARK}});
    // Drawn after the handle, whose top 10 pixels it covers to hide the joint.
    svg.rect(hinge.x - 36, hinge.y - 106, 72, 36, 8, head, ol(3));
    svg.rect(hinge.x - 30, hinge.y - 101, 60, 7, 3, css(lighten(GOLD, 0.75)), "opacity=\"0.7\"");
    svg.rect(hinge.x - 40, hinge.y - 104, 8, 32, 3, css(darken(GOLD_DARK, 0.1)), ol(2));
    svg.rect(hinge.x + 32, hinge.y - 104, 8, 32, 3, css(darken(GOLD_DARK, 0.1)), ol(2));
    svg.close();
}

// The hammer booster: it swings down onto the cell's centre and strikes.
std::vector<ArtPiece> hammerStrike(const RecipeArgs& a) {
    return clip(a, 14, 176, 176, [&](Svg& svg, double t, int32_t i, int32_t n) {
        // The strike frame, 7 when n = 14. It divides the swing below, so it must be at least 1,
        // which takes two frames or more.
        const int32_t hit = n / 2;
        const Pt c{88, 88};
        // Hinge, angle and head distance belong together: 88 pixels at -45 degrees is about 62
        // left and 62 up, which takes 150 to 88. Changing one means recomputing the others.
        const Pt hinge{150, 150}; // the head strikes the centre at -45 degrees
        double angle;
        if (i <= hit) {
            angle = -70 + 25 * easeIn(i / double(hit)); // from raised to the strike
        } else {
            angle = -45 - 10 * bump((i - hit) / double(n - hit)); // a small bounce back
        }
        // Zero on the strike frame itself, so the flash begins there at full strength. It ends
        // short of 1: with n = 14 the last frame gives 6 / 7, leaving a faint trace.
        const double after = i > hit ? (i - hit) / double(n - hit) : 0;
        if (i >= hit) {
            glow(svg, c, 40 + 30 * after, WHITE, 0.9 * (1 - after));
            ring(svg, c, 20 + 50 * easeOut(after), 6 * (1 - after) + 1, lighten(GOLD, 0.6), 1 - after);
            svg.path(polyPath(starPoints(c, 34 * (1 - after) + 10, 12, 8, 0.2)), css(WHITE), "opacity=\"" + num(1 - after) + "\"");
        }
        // Last, so the hammer stays in front of the flash.
        hammer(svg, hinge, angle);
    });
}

} // namespace

// Makes the effects available by name. Assigning to a key that is already in the map silently
// replaces its recipe, so names must be unique among everything added to the same map.
void addEffectArt(std::map<std::string, Recipe>& r) {
    r["matchEffect"] = matchEffect;
    r["hintGlow"] = hintGlow;
    r["selectFrame"] = selectFrame;
    r["bubble"] = bubble;
    r["twinkle"] = twinkle;
    r["bubblePop"] = bubblePop;
    r["transform"] = transform;
    r["explosion"] = explosion;
    r["blow"] = blow;
    r["fireball"] = fireball;
    r["blownPiece"] = blownPiece;
    r["hammerStrike"] = hammerStrike;
}

} // namespace zarrow::content
