/*
 * Builds a touchable square whose side is the larger stage dimension at construction: an 800 by
 * 600 stage gives 800, and no stage gives the fallback.
 */
#include "ScreenBlocker.h"

#include "platform/display/DisplayEngine.h"

#include <algorithm>

namespace zarrow {

namespace {
double stageSide() {
    auto* engine = platform::DisplayEngine::current();
    if (!engine || !engine->stage()) return ScreenBlocker::FALLBACK_SIDE;
    return std::max(engine->stage()->stageWidth(), engine->stage()->stageHeight());
}
} // namespace

ScreenBlocker::ScreenBlocker(uint32_t color, double alpha) : Quad(stageSide(), stageSide(), color) {
    setAlpha(alpha);
    setTouchable(true);
}

} // namespace zarrow
