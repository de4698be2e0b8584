#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

// The surface under the display engine: the window's size in pixels ("full screen"), the per-frame event with any
// number of handlers, pointer input as it arrives, and a native layer drawn above the engine in pixels (overlays,
// debug text). Events: ENTER_FRAME (EnterFrameEvent), RESIZE (ResizeEvent in pixels), ORIENTATION_CHANGE (the
// window turned between landscape and portrait; portrait is taller than wide), CLICK (a press and release anywhere),
// ACTIVATE / DEACTIVATE (focus), KEY_DOWN (data: the SDL key code, int32_t), BACK (the back key: Escape or a device
// back button), EXITING (cancelable: the window is asked to close), TEXT_INPUT (data: the typed text, UTF-8, while
// text input is on).
class NativeStage : public EventDispatcher {
public:
    static inline const std::string ORIENTATION_CHANGE = "orientationChange";
    static inline const std::string CLICK = "click";
    static inline const std::string ACTIVATE = "activate";
    static inline const std::string DEACTIVATE = "deactivate";
    static inline const std::string KEY_DOWN = "keyDown";
    static inline const std::string BACK = "back";
    static inline const std::string EXITING = "exiting";
    static inline const std::string TEXT_INPUT = "textInput";

    NativeStage(int32_t width, int32_t height);

    int32_t fullScreenWidth() const { return m_width; }
    int32_t fullScreenHeight() const { return m_height; }
    bool landscape() const { return m_width > m_height; }
    void setFullScreenSize(int32_t width, int32_t height);

    // 0xRRGGBB shown where the engine does not draw (the letterbox bars).
    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb);

    // The mouse cursor by name: CURSOR_AUTO (the system's arrow) or CURSOR_BUTTON (a hand); the window shows it.
    static inline const std::string CURSOR_AUTO = "auto";
    static inline const std::string CURSOR_BUTTON = "button";
    const std::string& cursor() const { return m_cursor; }
    void setCursor(std::string name);

    // Drawn above the engine, in pixels.
    const std::shared_ptr<Container>& overlay() const { return m_overlay; }

    // Input in pixels. Touches go on to the engine that listens (see setTouchHandler); a began followed by an ended
    // of the same touch is also a CLICK here.
    void touch(int32_t id, TouchPhase phase, double x, double y);
    using TouchHandler = std::function<void(int32_t id, TouchPhase phase, double x, double y)>;
    void setTouchHandler(TouchHandler handler) { m_touchHandler = std::move(handler); }
    // The mouse wheel at the pointer (pixels): notches turned, positive away from the player. Goes on to the engine
    // that listens (see setWheelHandler).
    void wheel(double x, double y, double steps);
    using WheelHandler = std::function<void(double x, double y, double steps)>;
    void setWheelHandler(WheelHandler handler) { m_wheelHandler = std::move(handler); }

    // One frame: ENTER_FRAME with the seconds since the last.
    void enterFrame(double passedSeconds);
    void keyDown(int32_t keyCode);
    void back() { dispatchEventWith(BACK); }
    void textInput(const std::string& text) { dispatchEventWith(TEXT_INPUT, false, text); }
    // Whether a text field wants typed text (the window then turns the system's text input on).
    bool textInputActive() const { return m_textInputActive; }
    // The window switches typed text on or off when it presents the next frame.
    void setTextInputActive(bool on) {
        if (on == m_textInputActive) return;
        m_textInputActive = on;
        DisplayChanges::mark();
    }
    // Returns false when a listener prevented the close.
    bool requestExit();
    void setActive(bool active);

private:
    int32_t m_width;
    int32_t m_height;
    uint32_t m_color = 0x000000;
    std::string m_cursor = CURSOR_AUTO;
    std::shared_ptr<Container> m_overlay;
    TouchHandler m_touchHandler;
    WheelHandler m_wheelHandler;
    int32_t m_pressedId = -1;
    bool m_textInputActive = false;
};

} // namespace zarrow::platform
