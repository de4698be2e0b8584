/*
 * Fits the design rectangle into the screen by comparing height-to-width ratios, and writes every
 * result into the object's own fields.
 */
#include "display/AspectRatio.h"

namespace zarrow {

void AspectRatio::make(const Resolution& design, bool landscape, bool mobile, int32_t fullScreenWidth,
                       int32_t fullScreenHeight) {
    Resolution oriented = design.getOrientation(landscape);
    stageWidth = oriented.width;
    stageHeight = oriented.height;
    if (!mobile) {
        screenWidth = static_cast<int32_t>(oriented.width);
        screenHeight = static_cast<int32_t>(oriented.height);
        x = 0;
        y = 0;
        width = oriented.width;
        height = oriented.height;
        return;
    }
    screenWidth = fullScreenWidth;
    screenHeight = fullScreenHeight;
    const double r = stageHeight / stageWidth;
    // Without a real screen size the ratio below would divide by zero, so the viewport becomes
    // empty.
    if (screenWidth <= 0 || screenHeight <= 0) {
        x = y = width = height = 0;
        return;
    }
    // With a 1136 by 640 design r is about 0.563. A 2556 by 1179 screen (0.461) gets width 2092
    // and x 232; a 2048 by 1536 screen (0.75) gets height 1153 and y 191.
    if (double(screenHeight) / screenWidth < r) { // wider than the design: bars left and right
        height = screenHeight;
        width = static_cast<int32_t>(height / r);
        x = static_cast<int32_t>((screenWidth - width) / 2);
        y = 0;
    } else { // bars at top and bottom
        width = screenWidth;
        height = static_cast<int32_t>(width * r);
        y = static_cast<int32_t>((screenHeight - height) / 2);
        x = 0;
    }
}

} // namespace zarrow
