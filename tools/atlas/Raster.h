#pragma once

#include "ArtRecipes.h"
#include "Svg.h"

#include "platform/display/Bitmap.h"

#include <functional>

namespace zarrow::content {

struct Rgba {
    Rgb color;
    double alpha = 0;
};

// Pictures painted pixel by pixel from a function of the position in canvas units, supersampled 4 x 4.
class Raster {
public:
    using Painter = std::function<Rgba(double x, double y)>;

    // A width x height picture of a canvasWidth x canvasHeight canvas.
    static platform::Bitmap paint(int32_t width, int32_t height, double canvasWidth, double canvasHeight,
                                  const Painter& painter);
    // Smooth periodic noise in [-1, 1]: `period` repeats along both axes (so tiles of that size join seamlessly).
    static double noise(double x, double y, double period, int32_t cells, uint32_t seed);
    // An untrimmed atlas picture painted at whatever size the atlas asks for.
    static ArtPiece piece(std::string name, int32_t width, int32_t height, Painter painter, bool extrude);
    // "a over b".
    static Rgba over(Rgba a, Rgba b);
};

} // namespace zarrow::content
