/*
 * Listens to two separate events: a resize of the display engine's stage remakes the viewport, and
 * an orientation change of the native stage updates the stored flag and calls the listeners. The
 * helper supplies both the viewport and the orientation.
 */
#include "display/RotationManager.h"

#include "Constants.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/ResizeEvent.h"

#include <algorithm>
#include <stdexcept>

namespace zarrow {

namespace {
platform::DisplayEngine& currentEngine() {
    platform::DisplayEngine* engine = platform::DisplayEngine::current();
    if (!engine) throw std::logic_error("the rotation manager needs a running display engine");
    return *engine;
}
} // namespace

RotationManager::RotationManager() : RotationManager(currentEngine()) {}

RotationManager::RotationManager(platform::DisplayEngine& engine)
    : m_engine(&engine), m_helper(&engine.nativeStage()) {
    // A build that cannot rotate subscribes to nothing and keeps the viewport as it is.
    if (!Constants::CAN_ROTATE) return;
    m_resizeListener = engine.stage()->addEventListener(platform::DisplayEvent::RESIZE, [this](platform::Event&) { onResize(); });
    m_orientationListener = engine.nativeStage().addEventListener(platform::NativeStage::ORIENTATION_CHANGE,
                                                                  [this](platform::Event&) { onOrientationChange(); });
    // Sent after subscribing, so that onResize applies the first viewport to the engine without
    // waiting for a real resize.
    const auto& vp = m_helper.viewPort();
    platform::ResizeEvent first(vp.width, vp.height);
    engine.stage()->dispatchEvent(first);
}

RotationManager::~RotationManager() {
    // The stored pointer may outlive its engine, so it is only compared here and used once it
    // proves to be the current one.
    if (!m_engine || m_engine != platform::DisplayEngine::current()) return; // that engine is gone
    m_engine->stage()->removeEventListener(platform::DisplayEvent::RESIZE, m_resizeListener);
    m_engine->nativeStage().removeEventListener(platform::NativeStage::ORIENTATION_CHANGE, m_orientationListener);
}

void RotationManager::onResize() {
    // Must come first, since the viewport and both stage sizes below are read from its result.
    m_helper.makeViewPort();
    const AspectRatio& vp = m_helper.viewPort();
    m_engine->setViewPort(vp);
    m_engine->stage()->setStageWidth(m_helper.stageWidth());
    m_engine->stage()->setStageHeight(m_helper.stageHeight());
}

void RotationManager::onOrientationChange() {
    m_landscape = m_helper.landscape();
    notify();
}

void RotationManager::addListener(Listener listener) {
    if (listener) m_listeners.push_back(std::move(listener));
}

void RotationManager::removeListener(const Listener& listener) {
    // Handles compare by address, so two made from the same function are different listeners.
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) m_listeners.erase(it);
}

void RotationManager::adviceOrientation(const Function& fn) {
    m_landscape = m_helper.landscape();
    if (fn) fn(m_landscape);
}

void RotationManager::testRotation() {
    m_landscape = !m_landscape;
    notify();
}

void RotationManager::notify() {
    // Last registered first; a listener that throws is dropped and the others still hear it.
    std::vector<Listener> snapshot = m_listeners;
    // Walking the copy lets a listener add or remove handles during its call. Such changes count
    // from the next round, and the copied handle keeps a removed function alive until it returns.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        try {
            (**it)(m_landscape);
        } catch (...) {
            removeListener(*it);
        }
    }
}

} // namespace zarrow
