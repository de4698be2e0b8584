#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/CMDScreen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zarrow::platform {
class Container;
class TextField;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class FrameButton;
class ScreenBlocker;

// The program-wide modal message, one object per message, over everything in the loading holder: a notice (OK and
// the cross), Retry/Cancel, a busy box without buttons, a question with one or two answers, or a critical error
// that never closes. It dims the screen at once, fades in and out on the frame clock's capped step, and calls back
// once its fade-out ends. A shown popup keeps itself alive until it has faded out; hold it only to act on it.
class MessagePopup : public CMDScreen, public std::enable_shared_from_this<MessagePopup> {
public:
    static inline const std::string NAME = "MessagePopup";
    // Alpha units per second of frame time.
    static constexpr double FADE_SPEED = 5;
    static inline const std::string OK_LABEL = "ok_label.text_efct";
    static inline const std::string RETRY_LABEL = "retry_label.text_efct";
    static inline const std::string CANCEL_LABEL = "cancel_label.text_efct";
    static inline const std::string MESSAGE_FIELD = "ConfirmationDescriptionText_label.descriptionText_efct";

    using Callback = std::function<void()>;

    MessagePopup();
    ~MessagePopup() override;

    void display();
    void changeText(const std::string& text);
    // Retry and Cancel instead of OK and the cross.
    void isDisconnected();
    // No right label: OK (with the left label) and the cross; else Retry (left), Cancel (right) and the cross.
    void setMessageButtonsAndCallback(const std::string& text, const std::string& leftLabel,
                                      const std::optional<std::string>& rightLabel, Callback onLeft,
                                      Callback onRight);
    void criticalError(const std::string& text);
    void setButtonState(bool enabled);
    void setButtonVisibility(bool visible);
    // Runs after the fade-out that OK, the cross, Retry or the back key started.
    void setCloseCallback(Callback fn) { m_closeCallback = std::move(fn); }
    // Runs after the fade-out that Cancel started.
    void setCancelCallback(Callback fn) { m_cancelCallback = std::move(fn); }
    // What OK and the cross do: fade out, then the close callback.
    void close();
    // Removes the popup at once without any callback; safe to repeat.
    void disposeContents();
    void destroyScreen(bool fromBackKey) override;

    const std::shared_ptr<FrameButton>& okBtn() const { return m_okBtn; }
    const std::shared_ptr<FrameButton>& xBtn() const { return m_xBtn; }
    const std::shared_ptr<FrameButton>& retryBtn() const { return m_retryBtn; }
    const std::shared_ptr<FrameButton>& cancelBtn() const { return m_cancelBtn; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    const std::shared_ptr<ScreenBlocker>& dimmer() const { return m_dimmer; }
    // The newest text given, the one the popup ends up showing.
    const std::string& text() const { return m_text; }
    // The text the message field holds now.
    std::string shownText() const;
    double popupAlpha() const { return m_alpha; }
    double textAlpha() const { return m_textAlpha; }
    bool isDisposed() const { return m_disposed; }
    bool closing() const { return m_closing; }
    bool shown() const;

    // Popups on screen now, and the newest of them.
    static int32_t openCount();
    static std::shared_ptr<MessagePopup> current();
    // Takes every popup off the screen without calling back; a change of display mode leaves none.
    static void disposeAll();
    static void resetForTests() { disposeAll(); }
    // The popup a screen keeps a weak hold on, while it is still up.
    static std::shared_ptr<MessagePopup> stillOpen(const std::weak_ptr<MessagePopup>& weak);
    // Takes a popup away with its callbacks dropped first, so nothing they hold outlives it; null is ignored.
    static void dismissQuietly(const std::shared_ptr<MessagePopup>& popup);

private:
    void build();
    void keepAlive();
    void listen(const std::shared_ptr<FrameButton>& button, platform::EventListener& slot, Callback action);
    void removeButtonListeners();
    void onOk();
    void onCancelButton();
    void onCross();
    void startClose(bool cancelled);
    void fadeInStep();
    void closeStep();
    void textStep(uint64_t generation);
    void setFieldText(const std::string& text);
    void apply();
    void centre(bool landscape);
    void schedule(std::function<void()> step);

    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_layout;
    std::shared_ptr<platform::TextField> m_field;
    std::shared_ptr<ScreenBlocker> m_dimmer;
    std::shared_ptr<FrameButton> m_okBtn, m_xBtn, m_retryBtn, m_cancelBtn;
    platform::EventListener m_okListener, m_xListener, m_retryListener, m_cancelListener, m_dimmerListener;
    RotationManager::Listener m_orientationListener;

    std::string m_text;
    double m_alpha = 0;
    double m_textAlpha = 1;
    std::optional<std::string> m_pendingText;
    uint64_t m_textGeneration = 0;
    bool m_textFading = false;
    Callback m_closeCallback, m_cancelCallback, m_leftCallback, m_rightCallback;
    bool m_question = false;
    bool m_cancelled = false;
    bool m_closing = false;
    bool m_critical = false;
    bool m_disposed = false;
    std::shared_ptr<MessagePopup> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
