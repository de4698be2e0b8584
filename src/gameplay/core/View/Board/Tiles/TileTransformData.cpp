/*
 * Converts one descriptor element into a plain record, giving absent numbers neutral values: 0 for
 * the id and the turns, 1 for the scales.
 */
#include "gameplay/core/View/Board/Tiles/TileTransformData.h"

#include <cmath>
#include <limits>

namespace zarrow {

namespace {

// Truncates before the range check, so -7.9 gives -7 and 2147483647.5 still fits as 2147483647.
int32_t whole(const platform::XmlElement& e, const char* name) {
    const double v = std::trunc(e.attributeNumber(name, 0));
    // The test is negated so that NaN, which fails both comparisons, also gives 0; casting NaN or
    // an out-of-range double to int32_t is undefined.
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

} // namespace

TileTransformData TileTransformData::read(const platform::XmlElement& tile) {
    TileTransformData d;
    d.id = whole(tile, "id");
    d.rotation_1 = whole(tile, "rotation_1");
    d.rotation_2 = whole(tile, "rotation_2");
    d.rotationS_1 = whole(tile, "rotationS_1");
    d.rotationS_2 = whole(tile, "rotationS_2");
    d.scaleX_1 = tile.attributeNumber("scaleX_1", 1);
    d.scaleY_1 = tile.attributeNumber("scaleY_1", 1);
    d.scaleX_2 = tile.attributeNumber("scaleX_2", 1);
    d.scaleY_2 = tile.attributeNumber("scaleY_2", 1);
    d.scaleXS_1 = tile.attributeNumber("scaleXS_1", 1);
    d.scaleYS_1 = tile.attributeNumber("scaleYS_1", 1);
    d.scaleXS_2 = tile.attributeNumber("scaleXS_2", 1);
    d.scaleYS_2 = tile.attributeNumber("scaleYS_2", 1);
    d.assignedTile_1 = tile.attribute("assignedTile_1");
    d.assignedTile_2 = tile.attribute("assignedTile_2");
    return d;
}

} // namespace zarrow
