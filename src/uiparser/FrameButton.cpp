/*
 * Turns touch events into the frames of a button: 1 at rest, 2 hovered, 3 pressed and 4 disabled.
 * onTouch drives m_down and m_over, changes the frame and then sends the roll and click events.
 * loadButton can lay three loaded pictures into the button, which showCustom switches along with
 * the touch state. The loader for them is shared by all buttons and has to be set before
 * loadButton is called.
 */
#include "uiparser/FrameButton.h"
#include "platform/core/ResetRegistry.h"

#include "platform/display/TextField.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameControl.h"

#include <array>

namespace zarrow {

using platform::TouchPhase;

namespace {
FrameButton::ImageLoader& imageLoader() {
    static FrameButton::ImageLoader loader;
    return loader;
}
// The values are indices into m_custom and match the order of the file endings in loadButton.
enum Look { Normal = 0, Over = 1, Down = 2 };
} // namespace

void FrameButton::setImageLoader(ImageLoader loader) { imageLoader() = std::move(loader); }

FrameButton::FrameButton() : FrameSprite(24) {
    addEventListener(platform::DisplayEvent::TOUCH, [this](platform::Event& e) {
        if (auto* touch = dynamic_cast<platform::TouchEvent*>(&e)) onTouch(*touch);
    });
}

void FrameButton::init() { gotoAndStop(1); }

void FrameButton::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (enabled) {
        m_down = false;
        gotoAndStop(1);
    } else {
        gotoAndStop(4);
    }
}

void FrameButton::setSelected(bool selected) {
    // A button that is not a toggle stays unselected whatever is passed in.
    m_selected = m_toggle && selected;
    m_down = false;
    gotoAndStop(1);
}

void FrameButton::release() {
    m_down = false;
    gotoAndStop(1);
}

void FrameButton::onTouch(const platform::TouchEvent& event) {
    // Runs before the enabled check and is handed that flag, so events on a disabled button pass
    // through it too.
    const platform::Touch* touch = FrameControl::touchOf(event, *this, m_enabled, m_handCursor);
    if (!m_enabled) return;
    if (!touch) {
        m_over = false;
        release();
        showCustom(Normal);
        dispatchEventWith(ROLL_OUT, true);
        return;
    }
    switch (touch->phase()) {
    case TouchPhase::Began:
        if (m_down) break;
        m_down = true;
        gotoAndStop(3);
        break;
    case TouchPhase::Moved:
        // Dragging out cancels the press: m_down is cleared, so a later Ended does not count as a
        // click. Moves inside the button change nothing.
        if (!m_down || !FrameControl::outside(*touch, *this)) break;
        m_over = false;
        release();
        showCustom(Normal);
        dispatchEventWith(ROLL_OUT, true);
        break;
    case TouchPhase::Hover:
        // Hover can arrive many times while the pointer rests here; m_over lets the first one
        // through, so ROLL_OVER is sent once per visit.
        if (m_over) break;
        m_over = true;
        gotoAndStop(2);
        showCustom(Over);
        dispatchEventWith(ROLL_OVER, true);
        break;
    case TouchPhase::Ended:
        if (!m_down) break;
        // Flipped before CLICK is sent, so that listeners read the new state.
        if (m_toggle) m_selected = !m_selected;
        release();
        showCustom(Down);
        dispatchEventWith(CLICK, true);
        break;
    default:
        break;
    }
}

void FrameButton::showCustom(int32_t look) {
    // The first picture stands for all three, because loadButton fills the array in one go.
    if (!m_custom[0]) return;
    for (int32_t i = 0; i < 3; ++i) m_custom[i]->setVisible(i == look);
}

// Visits the frames one by one because a frame sprite finds by name only the children its current
// frame shows. With 4 frames and frame 3 showing, action runs on 1, 2, 3 and 4, then the button
// returns to 3.
void FrameButton::forEachFrame(const std::function<void()>& action) {
    int32_t remembered = currentFrame();
    gotoAndStop(1);
    for (int32_t i = 0; i < totalFrames(); ++i) {
        action();
        nextFrame();
    }
    gotoAndStop(remembered);
}

void FrameButton::setText(const std::string& text, const std::string& path) {
    forEachFrame([&] {
        auto* field = dynamic_cast<platform::TextField*>(ClipParser::getChildByPath(*this, path).get());
        if (field) field->setText(text);
    });
}

void FrameButton::setTextProperty(const std::string& fieldName, const std::string& property,
                                  const platform::ObjectValue& value) {
    forEachFrame([&] {
        // Looks up a name directly under the button, whereas setText follows a path. Frames
        // without such a text field are passed over in both.
        auto* field = dynamic_cast<platform::TextField*>(getChildByName(fieldName).get());
        if (field) field->setProperty(property, value);
    });
}

void FrameButton::loadButton(const std::string& path, std::function<void(bool)> callback) {
    m_loadCallback = std::move(callback);
    auto holder = std::dynamic_pointer_cast<platform::Container>(getChildByName("buttonTexture"));
    if (!holder || !imageLoader()) {
        if (m_loadCallback) m_loadCallback(false);
        return;
    }
    m_holder = holder;
    // Must come before the tokens below are taken, or the new requests would be cancelled as well.
    m_lifetime.reset(); // answers of an earlier call no longer count
    struct Pending {
        std::array<std::shared_ptr<platform::Texture>, 3> textures;
        int32_t answers = 0;
        bool failed = false;
    };
    auto pending = std::make_shared<Pending>();
    static const char* const kItems[3] = {"CustomButtonNormal", "CustomButtonOver", "CustomButtonDown"};
    static const char* const kEndings[3] = {"_normal.png", "_over.png", "_down.png"};
    for (int32_t i = 0; i < 3; ++i) {
        imageLoader()(kItems[i], path + kEndings[i],
                      [this, i, pending, token = m_lifetime.token()](std::shared_ptr<platform::Texture> texture) {
                          // Checked before anything else, since the button may be gone by the time
                          // the loader answers and this would then dangle.
                          if (!token.alive()) return;
                          pending->textures[i] = std::move(texture);
                          pending->failed = pending->failed || !pending->textures[i];
                          // Answers may come in any order, as i fixes the slot of each. One null
                          // texture fails the whole set, but this is reported only with the third
                          // answer, so the callback runs once and earlier pictures stay in place.
                          if (++pending->answers < 3) return;
                          if (pending->failed) {
                              if (m_loadCallback) m_loadCallback(false);
                              return;
                          }
                          // Measured before the loop, because swapping children may change the
                          // holder's size and the three pictures should match.
                          double w = m_holder->width(), h = m_holder->height();
                          for (int32_t k = 0; k < 3; ++k) {
                              if (m_custom[k]) m_custom[k]->removeFromParent(true);
                              m_custom[k] = std::make_shared<platform::Image>(pending->textures[k]);
                              m_custom[k]->setWidth(w);
                              m_custom[k]->setHeight(h);
                              m_holder->addChild(m_custom[k]);
                          }
                          showCustom(Normal);
                          if (m_loadCallback) m_loadCallback(true);
                      });
    }
}

void FrameButton::dispose() {
    // Ends the tokens of pending loads first, so that late answers return without touching the
    // button.
    m_lifetime.reset();
    m_loadCallback = nullptr;
    FrameSprite::dispose();
}

} // namespace zarrow

namespace {
// A run installs its own.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Button image loader",
    [] {
        zarrow::imageLoader() = nullptr;
    });
} // namespace
