/*
 * Derives the zoomed-out picture size from the stage: full stage width, with the height following
 * from the 760:580 ratio. A 1136 x 640 stage gives a height of about 866.9 and an offsetY of about
 * -113.5.
 */
#include "ui/Map/MapHelper.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"

namespace zarrow {

MapHelper::MapHelper() { update(); }

MapHelper::MapHelper(double stageWidth, double stageHeight) { setStageSize(stageWidth, stageHeight); }

void MapHelper::update() {
    // The stage of the running engine, read each time: rotations change its size.
    auto* engine = m_fixed ? nullptr : platform::DisplayEngine::current();
    if (engine && engine->stage()) {
        m_stageWidth = engine->stage()->stageWidth();
        m_stageHeight = engine->stage()->stageHeight();
    } else if (m_stageWidth <= 0) {
        // Used only before any width is known; otherwise the last size stays.
        m_stageWidth = 1136;
        m_stageHeight = 640;
    }
    m_width = m_stageWidth;
    m_height = m_width / aspectRatio();
}

void MapHelper::setStageSize(double stageWidth, double stageHeight) {
    // From here on update() no longer reads the engine.
    m_fixed = true;
    m_stageWidth = stageWidth;
    m_stageHeight = stageHeight;
    m_width = m_stageWidth;
    m_height = m_width / aspectRatio();
}

} // namespace zarrow
