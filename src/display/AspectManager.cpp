/*
 * Looks up the build's design size once, at construction, and from then on recalculates one stored
 * viewport from the native stage's current full-screen size. A null stage, given at the start or
 * left by dispose, turns makeViewPort into a no-op, so the last viewport stays readable.
 */
#include "display/AspectManager.h"

#include "Constants.h"
#include "platform/display/NativeStage.h"

#include <stdexcept>

namespace zarrow {

AspectManager::AspectManager(platform::NativeStage* stage) : m_stage(stage) {
    const Resolution* design = Resolution::getResolution();
    if (!design) throw std::logic_error("no design resolution for the platform " + Constants::PLATFORM);
    m_design = *design;
    makeViewPort();
}

bool AspectManager::landscape() const {
    return m_stage && m_stage->fullScreenWidth() > m_stage->fullScreenHeight();
}

void AspectManager::makeViewPort() {
    if (!m_stage) return;
    m_ratio.make(m_design, landscape(), Constants::IS_MOBILE, m_stage->fullScreenWidth(), m_stage->fullScreenHeight());
}

double AspectManager::ratioScreen() const {
    // Guards the divisions; 0 means there is no usable screen size. A 1920 by 1080 screen gives
    // 0.5625 either way up.
    if (!m_stage || m_stage->fullScreenWidth() <= 0 || m_stage->fullScreenHeight() <= 0) return 0;
    double w = m_stage->fullScreenWidth(), h = m_stage->fullScreenHeight();
    return landscape() ? h / w : w / h;
}

void AspectManager::dispose() { m_stage = nullptr; }

} // namespace zarrow
