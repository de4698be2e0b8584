#pragma once

#include "ArtRecipes.h"
#include "Svg.h"

#include <functional>

#include <string>
#include <vector>

namespace zarrow::content {

// The one look of the game's board art: a deep plum outline round every object, light from the top left, soft
// shadows below and to the right, saturated jewel colours over a dark slate board with warm sandstone ground.
namespace style {

constexpr double PI = 3.14159265358979323846;
constexpr int32_t TILE = 88;

const Rgb OUTLINE = rgb(0x2a1a3a);
const Rgb WHITE = {1, 1, 1};
const Rgb BLACK = {0, 0, 0};

const Rgb RED = rgb(0xe8334a);
const Rgb YELLOW = rgb(0xffc21f);
const Rgb BLUE = rgb(0x2f6ff0);
const Rgb GREEN = rgb(0x34c25a);
const Rgb CYAN = rgb(0x2fd3e0);
const Rgb VIOLET = rgb(0x9b4de0);

const Rgb FLOOR = rgb(0x2b2544);
const Rgb STONE = rgb(0xd8b27a);
const Rgb STONE_DARK = rgb(0x9c7343);
const Rgb GOLD = rgb(0xf0c24e);
const Rgb GOLD_DARK = rgb(0x9a6a1c);
const Rgb MAGIC = rgb(0x3fe39a);
const Rgb MAGIC_LIGHT = rgb(0xbafde0);
const Rgb MAGIC_DEEP = rgb(0x129a62);
const Rgb METAL = rgb(0x9eabbd);
const Rgb GRANITE = rgb(0x8f8679);
const Rgb WOOD = rgb(0x9b6233);
const Rgb FIRE = rgb(0xff8a1f);
const Rgb BUBBLE = rgb(0x9fe4ff);
const Rgb PINK = rgb(0xff7ccf);

// Light comes from the top left: the shade of a surface facing `normal` (a unit vector), -1 .. 1.
double light(Pt normal);
// `base` lit by `shade` (-1 .. 1).
Rgb lit(Rgb base, double shade);

double clamp01(double v);
double easeOut(double t);
double easeIn(double t);
double easeInOut(double t);
// 0 -> 1 -> 0 over t in [0, 1].
double bump(double t);

std::vector<Pt> regularPolygon(Pt centre, double radius, int32_t sides, double startRadians);
std::vector<Pt> starPoints(Pt centre, double outer, double inner, int32_t points, double startRadians);
std::vector<Pt> scaled(const std::vector<Pt>& points, Pt centre, double k);
std::vector<Pt> moved(const std::vector<Pt>& points, Pt by);

// A four-pointed twinkle.
std::string twinklePath(Pt centre, double radius, double waist);
// A blurred dark copy of a shape below and to the right of it.
void dropShadow(Svg& svg, const std::string& d, double dx, double dy, double blur, double opacity);
// The glossy white spot of the top-left light.
void shine(Svg& svg, Pt centre, double rx, double ry, double degrees, double opacity);
// A cut jewel: outer facets shaded by their slope, a lighter table in the middle, the outline round it all.
void facetedJewel(Svg& svg, const std::vector<Pt>& outline, Pt centre, Rgb base, double table, double outlineWidth);
// A soft radial glow.
void glow(Svg& svg, Pt centre, double radius, Rgb color, double opacity);
std::string translate(double x, double y);

// The frames of one clip, named by the recipe's prefix and numbers: `draw` paints frame i (of n) on a fresh canvas,
// with t = (i + 1) / n running up to 1 on the last frame.
std::vector<ArtPiece> clip(const RecipeArgs& a, int32_t defaultFrames, int32_t width, int32_t height,
                           const std::function<void(Svg& svg, double t, int32_t i, int32_t n)>& draw);

} // namespace style
} // namespace zarrow::content
