#pragma once

#include "platform/core/EventListener.h"
#include "platform/display/Container.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zarrow::platform {

class NativeStage;

// A single-line text field the player types into: a touch on it gives it the focus (taken from any other input),
// typed text and Backspace change it while focused, Enter sends ENTER. It reads keys from the native stage of the
// running display engine and asks that stage for the system's text input while it has the focus. Events: FOCUS_IN,
// CHANGE, ENTER.
class TextInput : public Container {
public:
    static inline const std::string FOCUS_IN = "focusIn";
    static inline const std::string CHANGE = "change";
    static inline const std::string ENTER = "enter";
    // Longer input is cut: the field is for one line.
    static constexpr size_t MAX_LENGTH = 254;

    TextInput(double width, double height, const std::string& font, double fontSize, uint32_t color, bool bold,
              HAlign align, double margin = 0);
    ~TextInput() override;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    bool hasFocus() const { return m_focus; }
    void setFocus(bool focus);
    const std::shared_ptr<TextField>& field() const { return m_field; }

    // The key codes the native stage reports for editing.
    static constexpr int32_t KEY_BACKSPACE = 8;
    static constexpr int32_t KEY_RETURN = 13;
    static constexpr int32_t KEY_KEYPAD_ENTER = 0x40000058;

    void dispose() override;

private:
    void onKey(int32_t key);
    void onTyped(const std::string& typed);
    void refresh();

    std::shared_ptr<TextField> m_field;
    std::string m_text;
    bool m_focus = false;
    NativeStage* m_native = nullptr;
    EventListener m_touchListener, m_keyListener, m_textListener, m_removedListener;
};

} // namespace zarrow::platform
