/*
 * Links a native stage measured in pixels to a Stage measured in design units, in both directions.
 * Touch and wheel positions pass through toStage on their way in, and buildFrame draws with the
 * opposite mapping on the way out. advanceTime moves the scheduler and the stage on, while render
 * only turns their present state into a draw list. Once disposed, the engine ignores input, time
 * steps and context restores, and buildFrame skips the stage but still draws the native overlay.
 */
#include "platform/display/DisplayEngine.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Renderer.h"

#include <stdexcept>

namespace zarrow::platform {

namespace {
DisplayEngine* g_current = nullptr;
bool g_handleLostContext = true;
} // namespace

DisplayEngine::DisplayEngine(NativeStage& native, RootFactory rootFactory, const Rectangle& viewPort)
    : m_native(native), m_rootFactory(std::move(rootFactory)), m_viewPort(viewPort),
      m_stage(std::make_shared<Stage>(viewPort.width, viewPort.height)) {
    g_current = this;
    DisplayChanges::mark();
    // Both handlers capture a bare this, so dispose, which the destructor also calls, has to
    // detach them before the engine goes.
    m_native.setTouchHandler([this](int32_t id, TouchPhase phase, double x, double y) { onNativeTouch(id, phase, x, y); });
    m_native.setWheelHandler([this](double x, double y, double steps) { onNativeWheel(x, y, steps); });
    m_resizeListener = m_native.addEventListener(DisplayEvent::RESIZE, [this](Event& e) {
        // Only the new size is passed on; neither m_viewPort nor the stage's own size changes
        // here.
        if (auto* r = dynamic_cast<ResizeEvent*>(&e)) {
            ResizeEvent resize(r->width(), r->height());
            m_stage->dispatchEvent(resize);
        }
    });
}

DisplayEngine::~DisplayEngine() { dispose(); }

DisplayEngine* DisplayEngine::current() { return g_current; }
void DisplayEngine::setHandleLostContext(bool handle) { g_handleLostContext = handle; }
bool DisplayEngine::handleLostContext() { return g_handleLostContext; }

void DisplayEngine::start() {
    if (m_root || m_disposed) return;
    m_root = m_rootFactory ? m_rootFactory() : nullptr;
    // m_root also serves as the started flag, so it must not stay null, or a second start would
    // run the factory again.
    if (!m_root) m_root = std::make_shared<Container>();
    m_stage->addChild(m_root);
    dispatchEventWith(ROOT_CREATED);
}

void DisplayEngine::setViewPort(const Rectangle& viewPort) {
    m_viewPort = viewPort;
    DisplayChanges::mark();
}

void DisplayEngine::onNativeTouch(int32_t id, TouchPhase phase, double x, double y) {
    if (m_disposed || m_viewPort.width <= 0 || m_viewPort.height <= 0) return;
    const Point at = toStage(x, y);
    m_stage->handleTouch(id, phase, at.x, at.y);
}

void DisplayEngine::onNativeWheel(double x, double y, double steps) {
    if (m_disposed || m_viewPort.width <= 0 || m_viewPort.height <= 0) return;
    const Point at = toStage(x, y);
    m_stage->handleWheel(at.x, at.y, steps);
}

Point DisplayEngine::toStage(double x, double y) const {
    // With a viewport at x 100, 800 wide, over a stage 400 wide, pixel 300 becomes (300 - 100) *
    // 400 / 800 = 100. Nothing is clamped, so a touch on a bar lands outside the stage. Callers
    // rule out an empty viewport first, which would divide by zero.
    return {(x - m_viewPort.x) * m_stage->stageWidth() / m_viewPort.width,
            (y - m_viewPort.y) * m_stage->stageHeight() / m_viewPort.height};
}

void DisplayEngine::advanceTime(double seconds) {
    if (m_disposed) return;
    Scheduler::i().advanceTime(seconds);
    // Code run by the scheduler may have disposed the engine, hence the second check.
    if (!m_disposed) m_stage->advanceTime(seconds);
}

void DisplayEngine::buildFrame(RenderList& out) const {
    out.restart(m_native.fullScreenWidth(), m_native.fullScreenHeight(), 0xff000000 | m_native.color());
    const Rectangle& vp = m_viewPort;
    if (!m_disposed && vp.width > 0 && vp.height > 0 && m_stage->stageWidth() > 0 && m_stage->stageHeight() > 0) {
        Matrix toPixels(vp.width / m_stage->stageWidth(), 0, 0, vp.height / m_stage->stageHeight(), vp.x, vp.y);
        RenderContext stageContext(out, toPixels);
        Point area[4] = {{0, 0}, {m_stage->stageWidth(), 0}, {0, m_stage->stageHeight()},
                         {m_stage->stageWidth(), m_stage->stageHeight()}};
        stageContext.drawColorQuad(area, m_stage->color());
        stageContext.renderObject(*m_stage);
        // The viewport clips: the bars are painted over whatever reached beyond it.
        const double W = out.width(), H = out.height();
        // Top and bottom bars span the full width, the side bars just the viewport's height, so
        // none overlap. A 1000 x 600 frame with a viewport of 800 x 600 at x 100 gets two side
        // bars of 100 and two of no height, which the loop skips, as it does the negative sizes of
        // a viewport reaching past the frame.
        const Rectangle bars[4] = {{0, 0, W, vp.y}, {0, vp.bottom(), W, H - vp.bottom()}, {0, vp.y, vp.x, vp.height},
                                   {vp.right(), vp.y, W - vp.right(), vp.height}};
        RenderContext pixels(out);
        for (const Rectangle& b : bars) {
            if (b.width <= 0 || b.height <= 0) continue;
            Point pos[4] = {{b.x, b.y}, {b.right(), b.y}, {b.x, b.bottom()}, {b.right(), b.bottom()}};
            pixels.drawColorQuad(pos, m_native.color());
        }
    }
    RenderContext overlay(out);
    overlay.renderObject(*m_native.overlay());
}

void DisplayEngine::render(Renderer& renderer) const {
    RenderList list;
    buildFrame(list);
    renderer.render(list);
}

void DisplayEngine::contextRestored() {
    if (m_disposed) return;
    if (m_contextHook) {
        // The hook runs from a copy, since it may replace or clear m_contextHook, which would
        // destroy the function being executed.
        auto hook = m_contextHook;
        hook();
    }
    dispatchEventWith(CONTEXT_CREATED);
}

void DisplayEngine::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    DisplayChanges::mark();
    m_native.setTouchHandler(nullptr);
    m_native.setWheelHandler(nullptr);
    m_native.removeEventListener(DisplayEvent::RESIZE, m_resizeListener);
    m_contextHook = nullptr;
    Scheduler::i().purge();
    m_stage->dispose();
    m_root.reset();
    removeEventListeners();
    // An engine made later may hold this pointer by now, and disposing an older one must leave it
    // alone.
    if (g_current == this) g_current = nullptr;
}

} // namespace zarrow::platform
