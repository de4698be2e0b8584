#pragma once

#include "platform/display/Bitmap.h"

namespace zarrow::platform {

// A filter on a display object: the object is drawn into a picture of its own (in target pixels), the filter
// changes that picture, and the picture is drawn in the object's place.
class FragmentFilter {
public:
    virtual ~FragmentFilter() = default;
    // Pixels the filter may draw beyond the object's bounds, at the given drawing scale.
    virtual double padding(double scale) const { return 0; }
    // Changes the picture (premultiplied alpha) in place.
    virtual void apply(Bitmap& picture, double scale) const = 0;
    virtual void dispose() {}
};

} // namespace zarrow::platform
