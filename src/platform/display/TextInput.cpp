/*
 * Makes a text field editable on one line: a touch that ends on it takes the focus, and while
 * focused it turns the native stage's keys and typed text into setText() calls. One shared pointer
 * names the focused input, and taking the focus first takes it from the previous holder. The
 * native listeners exist only from gaining to losing focus, so removal from the stage, dispose()
 * and the destructor all go through setFocus(false).
 */
#include "platform/display/TextInput.h"
#include "platform/core/ResetRegistry.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

#include <any>

namespace zarrow::platform {

namespace {
// Not an owner: an input that goes away clears it through its destructor.
TextInput*& focused() {
    static TextInput* input = nullptr;
    return input;
}

// Whole UTF-8 sequences only, so a cut never leaves half a character.
size_t utf8Prefix(const std::string& s, size_t maxBytes) {
    if (s.size() <= maxBytes) return s.size();
    // s[n] is the first byte to be cut off. For the bytes 61 c3 a9 and a limit of 2 it is a9, a
    // continuation byte, so n steps back to 1 and only the 61 is kept.
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xc0) == 0x80) --n;
    return n;
}
} // namespace

TextInput::TextInput(double width, double height, const std::string& font, double fontSize, uint32_t color, bool bold,
                     HAlign align, double margin) {
    // An invisible pad the size of the field takes the touches.
    auto pad = std::make_shared<Quad>(width, height, 0xffffff);
    pad->setAlpha(0);
    addChild(pad);
    // The margin is left free on both sides: width 200 and margin 5 give a field 190 wide at x 5.
    m_field = std::make_shared<TextField>(width - 2 * margin, height, "", font, fontSize, color, bold);
    m_field->setHAlign(align);
    m_field->setVAlign(VAlign::Center);
    m_field->setX(margin);
    m_field->setTouchable(false);
    addChild(m_field);
    m_touchListener = addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        if (static_cast<TouchEvent&>(e).getTouch(this, TouchPhase::Ended)) setFocus(true);
    });
    m_removedListener = addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [this](Event&) { setFocus(false); });
}

TextInput::~TextInput() { setFocus(false); }

void TextInput::setText(std::string text) {
    // Cut before comparing, so typing into a full field changes nothing and sends no CHANGE.
    text.resize(utf8Prefix(text, MAX_LENGTH));
    if (text == m_text) return;
    m_text = std::move(text);
    refresh();
    dispatchEventWith(CHANGE);
}

// The bar standing for the cursor is only in the shown text; m_text never contains it.
void TextInput::refresh() { m_field->setText(m_focus ? m_text + "|" : m_text); }

void TextInput::setFocus(bool focus) {
    if (focus == m_focus) return;
    if (focus) {
        // Must come first: the old holder switches text input off as it lets go, and this field
        // switches it on again below.
        if (focused()) focused()->setFocus(false);
        DisplayEngine* engine = DisplayEngine::current();
        if (!engine) return;
        m_native = &engine->nativeStage();
        m_focus = true;
        focused() = this;
        m_keyListener = m_native->addEventListener(NativeStage::KEY_DOWN, [this](Event& e) {
            if (const auto* key = std::any_cast<int32_t>(&e.data())) onKey(*key);
        });
        m_textListener = m_native->addEventListener(NativeStage::TEXT_INPUT, [this](Event& e) {
            if (const auto* typed = std::any_cast<std::string>(&e.data())) onTyped(*typed);
        });
        m_native->setTextInputActive(true);
        refresh();
        // Sent last, so listeners find the field already focused and its listeners in place.
        dispatchEventWith(FOCUS_IN);
        return;
    }
    m_focus = false;
    if (focused() == this) focused() = nullptr;
    // The engine may have gone before this field.
    if (m_native && DisplayEngine::current() && &DisplayEngine::current()->nativeStage() == m_native) {
        m_native->removeEventListener(NativeStage::KEY_DOWN, m_keyListener);
        m_native->removeEventListener(NativeStage::TEXT_INPUT, m_textListener);
        if (!focused()) m_native->setTextInputActive(false);
    }
    m_native = nullptr;
    refresh();
}

void TextInput::onKey(int32_t key) {
    if (key == KEY_BACKSPACE && !m_text.empty()) {
        // Steps back over continuation bytes to the start of the last character, so one key press
        // removes a two-byte letter whole.
        size_t n = m_text.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(m_text[n]) & 0xc0) == 0x80) --n;
        setText(m_text.substr(0, n));
    } else if (key == KEY_RETURN || key == KEY_KEYPAD_ENTER) {
        dispatchEventWith(ENTER);
    }
}

void TextInput::onTyped(const std::string& typed) {
    // Control characters are not text of one line.
    std::string clean;
    for (char c : typed) {
        // The cast matters where char is signed: bytes from 0x80 up, part of any accented letter,
        // would otherwise count as negative and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
    }
    // Going through setText() applies the length limit and sends CHANGE.
    if (!clean.empty()) setText(m_text + clean);
}

void TextInput::dispose() {
    // Done while the children are still in place, since losing the focus rewrites the shown text.
    setFocus(false);
    Container::dispose();
}

} // namespace zarrow::platform

namespace {
// The focused field belongs to the stage of one run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Focused text input",
    [] {
        zarrow::platform::focused() = nullptr;
    },
    zarrow::platform::ResetRegistry::PLATFORM);
} // namespace
