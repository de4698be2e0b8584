/*
 * Holds the window's state and turns calls about size, input, focus and closing into events or
 * handler calls. Setters for size, colour and cursor return early when nothing differs, and
 * otherwise mark a display change so that a new frame is presented. Pointer input goes to the
 * single installed handler first and may then become a CLICK event.
 */
#include "platform/display/NativeStage.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/ResizeEvent.h"

namespace zarrow::platform {

NativeStage::NativeStage(int32_t width, int32_t height)
    : m_width(width), m_height(height), m_overlay(std::make_shared<Container>()) {}

void NativeStage::setFullScreenSize(int32_t width, int32_t height) {
    if (width == m_width && height == m_height) return;
    // Read before the new size is stored, for the comparison after RESIZE. A square window counts
    // as portrait, so going from 800x600 to 600x600 also sends ORIENTATION_CHANGE.
    bool wasLandscape = landscape();
    m_width = width;
    m_height = height;
    DisplayChanges::mark();
    ResizeEvent resize(width, height);
    dispatchEvent(resize);
    if (landscape() != wasLandscape) dispatchEventWith(ORIENTATION_CHANGE);
}

void NativeStage::setColor(uint32_t rgb) {
    // Masked before the comparison, so values that differ only in the top byte count as the same
    // colour.
    rgb &= 0xffffff;
    if (rgb == m_color) return;
    m_color = rgb;
    DisplayChanges::mark();
}

void NativeStage::setCursor(std::string name) {
    if (name == m_cursor) return;
    m_cursor = std::move(name);
    // The window shows the cursor when it presents a frame.
    DisplayChanges::mark();
}

void NativeStage::touch(int32_t id, TouchPhase phase, double x, double y) {
    if (m_touchHandler) {
        auto handler = m_touchHandler; // the handler may replace itself
        handler(id, phase, x, y);
    }
    if (phase == TouchPhase::Began) {
        // Only the latest press is remembered: if touch 1 and then touch 2 begin, ending 1 gives
        // no CLICK and ending 2 does.
        m_pressedId = id;
    } else if (phase == TouchPhase::Ended && id == m_pressedId) {
        m_pressedId = -1;
        dispatchEventWith(CLICK);
    }
}

void NativeStage::wheel(double x, double y, double steps) {
    if (!m_wheelHandler || steps == 0) return;
    auto handler = m_wheelHandler; // the handler may replace itself
    handler(x, y, steps);
}

void NativeStage::enterFrame(double passedSeconds) {
    EnterFrameEvent event(passedSeconds);
    dispatchEvent(event);
}

void NativeStage::keyDown(int32_t keyCode) { dispatchEventWith(KEY_DOWN, false, keyCode); }

bool NativeStage::requestExit() {
    // Built here rather than through dispatchEventWith because the event must be cancelable and
    // the dispatch result is the answer.
    Event event(EXITING, false, true);
    return dispatchEvent(event);
}

void NativeStage::setActive(bool active) { dispatchEventWith(active ? ACTIVATE : DEACTIVATE); }

} // namespace zarrow::platform
