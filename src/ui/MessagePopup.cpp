/*
 * Builds a modal message from a layout and picture that are read once, then moves it along by
 * steps queued on the frame clock. display() and close() each start a chain of steps that changes
 * m_alpha and queues itself again until it passes the end of its range; changeText() runs a chain
 * of its own on m_textAlpha, so the text can change while the popup fades. Clicks go through
 * onOk(), onCross() or onCancelButton() to startClose(), and closeStep() ends with the chosen
 * callback and then disposeContents(). The flags m_disposed, m_closing and m_critical decide which
 * requests still count.
 */
#include "ui/MessagePopup.h"

#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Time.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/FileSystem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TouchEvent.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutDescriptor.h"

#include <filesystem>
#include <iostream>
#include <vector>

namespace zarrow {

namespace {
// Weak references in the order in which popups called keepAlive(), newest last. Entries of popups
// that are gone or disposed stay in the list until openCount() sweeps them out.
std::vector<std::weak_ptr<MessagePopup>>& livePopups() {
    static std::vector<std::weak_ptr<MessagePopup>> popups;
    return popups;
}
// The built-in layout and picture, read and decoded once per app directory: every popup makes its own texture and
// tree from them.
struct BuiltIn {
    bool read = false;
    std::filesystem::path from;
    platform::ObjectValue descriptor;
    std::shared_ptr<platform::Bitmap> picture;
    std::string error;
};
BuiltIn& builtIn() {
    static BuiltIn b;
    return b;
}
const BuiltIn& readBuiltIn() {
    BuiltIn& b = builtIn();
    const auto dir = platform::FileSystem::i().appDirectory();
    if (b.read && b.from == dir) return b;
    b = BuiltIn{};
    // Set before the read is tried, so a failure is cached too: later popups in the same directory
    // get the stored error instead of going to the disk again.
    b.read = true;
    b.from = dir;
    const auto symPath = dir / Constants::CONFIRMATION_ATLAS;
    try {
        b.descriptor = LayoutDescriptor::read(platform::FileSystem::i().readBytes(symPath), symPath.string(),
                                              LayoutDescriptor::Kind::Symbol);
        auto texture = platform::Texture::fromPngFile((dir / Constants::CONFIRMATION_IMAGE).string());
        if (!texture || !texture->bitmap()) throw std::runtime_error(Constants::CONFIRMATION_IMAGE + ": no picture");
        // The cache takes its own bitmap before the loading texture is disposed, so each popup can
        // make and dispose a texture without touching the shared picture.
        b.picture = std::make_shared<platform::Bitmap>(*texture->bitmap());
        texture->dispose();
    } catch (const std::exception& e) {
        b.error = e.what();
    }
    return b;
}

const bool registered = platform::ResetRegistry::add(
    "MessagePopup",
    [] {
        // Open popups are taken down before the cache they were built from is emptied.
        MessagePopup::resetForTests();
        builtIn() = BuiltIn{};
    },
    platform::ResetRegistry::GAME);

void stageSize(double& width, double& height) {
    // These sizes stand when there is no engine or stage yet, so centre() has numbers to work with
    // in either case.
    width = 1136;
    height = 640;
    if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        width = engine->stage()->stageWidth();
        height = engine->stage()->stageHeight();
    }
}
} // namespace

MessagePopup::MessagePopup() : CMDScreen(NAME) {
    build();
    m_orientationListener = RotationManager::makeListener([this](bool landscape) { centre(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientationListener);
        rotation->adviceOrientation(*m_orientationListener);
    } else {
        // With no rotation manager nobody will report an orientation, so the layout is centred
        // directly, once.
        centre(true);
    }
}

MessagePopup::~MessagePopup() { disposeContents(); }

void MessagePopup::build() {
    // An empty container comes first, so that a failed read or parse below still leaves a layout
    // to hold the text field.
    m_layout = std::make_shared<platform::Container>();
    try {
        const BuiltIn& built = readBuiltIn();
        if (!built.picture) throw std::runtime_error(built.error);
        m_descriptor = built.descriptor;
        m_texture = platform::Texture::fromBitmap(*built.picture);
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           Constants::CONFIRMATION_ATLAS);
        if (auto tree = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get()); tree && tree->asContainer())
            m_layout = std::static_pointer_cast<platform::Container>(tree);
    } catch (const std::exception& e) {
        // Without its pictures the message still shows on the dimmed screen, and a touch closes it.
        std::cerr << "zarrow: message popup: " << e.what() << "\n";
    }
    m_layout->setAlpha(0);
    m_field = std::dynamic_pointer_cast<platform::TextField>(ClipParser::getChildByPath(*m_layout, MESSAGE_FIELD));
    if (!m_field) {
        m_field = std::make_shared<platform::TextField>(560, 200, "", "Elan Book", 30, 0xffffff);
        m_layout->addChild(m_field);
    }
    m_dimmer = std::make_shared<ScreenBlocker>(0, 0.5);
    if (auto& holder = Zarrow::i().loadingHolder()) {
        // The order matters: the layout goes in after the dimmer and so lies above it, where its
        // buttons can be touched.
        holder->addChild(m_dimmer);
        holder->addChild(m_layout);
    }
    auto button = [this](const char* name) {
        return std::dynamic_pointer_cast<FrameButton>(ClipParser::getChildByPath(*m_layout, name));
    };
    // Each lookup may give null when the layout has no such button, so every use of these pointers
    // tests them first.
    m_okBtn = button("OkBtn");
    m_xBtn = button("xBtn");
    m_retryBtn = button("retryBtn");
    m_cancelBtn = button("cancelBtn");
    listen(m_okBtn, m_okListener, [this] { onOk(); });
    listen(m_retryBtn, m_retryListener, [this] { onOk(); });
    listen(m_xBtn, m_xListener, [this] { onCross(); });
    listen(m_cancelBtn, m_cancelListener, [this] { onCancelButton(); });
    if (m_retryBtn) m_retryBtn->setVisible(false);
    if (m_cancelBtn) m_cancelBtn->setVisible(false);
    if (!m_okBtn) {
        m_dimmerListener = m_dimmer->addEventListener(platform::DisplayEvent::TOUCH, [this](platform::Event& e) {
            auto& touch = static_cast<platform::TouchEvent&>(e);
            // m_critical is read when the touch arrives, not when the listener is added, because
            // the popup can turn critical later.
            if (!m_critical && touch.getTouch(m_dimmer.get(), platform::TouchPhase::Ended)) onOk();
        });
    }
}

// The handler holds a lifetime token and not a shared pointer: the button belongs to the popup's
// own layout, and a strong hold from there would keep the popup alive in a cycle. A missing button
// leaves the slot untouched.
void MessagePopup::listen(const std::shared_ptr<FrameButton>& button, platform::EventListener& slot, Callback action) {
    if (!button) return;
    slot = button->addEventListener(FrameButton::CLICK, [alive = m_lifetime.token(), action](platform::Event&) {
        if (alive) action();
    });
}

void MessagePopup::removeButtonListeners() {
    if (m_okBtn) m_okBtn->removeEventListener(FrameButton::CLICK, m_okListener);
    if (m_xBtn) m_xBtn->removeEventListener(FrameButton::CLICK, m_xListener);
    if (m_retryBtn) m_retryBtn->removeEventListener(FrameButton::CLICK, m_retryListener);
    if (m_cancelBtn) m_cancelBtn->removeEventListener(FrameButton::CLICK, m_cancelListener);
    if (m_dimmer) m_dimmer->removeEventListener(platform::DisplayEvent::TOUCH, m_dimmerListener);
}

// Makes the popup own itself until disposeContents() lets go of m_self. It must not run in the
// constructor, where shared_from_this() has no owner yet and throws, and it needs a popup made as
// a shared pointer. A second call changes nothing, so a popup is listed once.
void MessagePopup::keepAlive() {
    if (m_self || m_disposed) return;
    m_self = shared_from_this();
    livePopups().push_back(m_self);
}

bool MessagePopup::shown() const { return !m_disposed && m_layout && m_layout->parent(); }

void MessagePopup::display() {
    if (m_disposed || m_closing) return;
    keepAlive();
    // The first step runs within this call; only the later ones wait for the clock.
    fadeInStep();
}

// Queues a single run, so a fade goes on only as long as its step queues itself again. The token
// drops a step whose popup has been destroyed in the meantime.
void MessagePopup::schedule(std::function<void()> step) {
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [alive = m_lifetime.token(), step] {
        if (alive) step();
    });
}

void MessagePopup::fadeInStep() {
    // A close that begins during the fade-in ends this chain here, and closeStep() carries on from
    // the alpha reached so far.
    if (m_disposed || m_closing) return;
    m_alpha += FADE_SPEED * Time::i().elapsedTime();
    // The test is for more than 1, so landing on 1 takes one more step. With 0.05 s a step alpha
    // grows by 0.25: four steps reach 1, the fifth gives 1.25, is cut to 1 and ends the chain.
    if (m_alpha > 1) {
        m_alpha = 1;
        // Above anything added to the holder while the popup faded in.
        if (auto* holder = m_layout->parent()) {
            holder->addChild(m_dimmer);
            holder->addChild(m_layout);
        }
    } else {
        schedule([this] { fadeInStep(); });
    }
    apply();
}

// The field lies inside the layout, so the two values multiply on screen: 0.5 for both shows the
// text at a quarter.
void MessagePopup::apply() {
    if (m_layout) m_layout->setAlpha(m_alpha);
    if (m_field) m_field->setAlpha(m_textAlpha);
}

// Each answer runs on a copy with the popup held: the answer may replace the popup, which disposes it, callbacks
// and all, before the answer returns.
void MessagePopup::onOk() {
    const auto keep = weak_from_this().lock();
    // Only a question runs an answer; in a plain notice the click goes straight to the fade-out.
    // Retry comes here as well as OK.
    if (const Callback answer = m_question ? m_leftCallback : nullptr) answer();
    startClose(false);
}

void MessagePopup::onCross() {
    const auto keep = weak_from_this().lock();
    if (const Callback answer = m_question ? m_rightCallback : nullptr) answer();
    startClose(false);
}

// Gives the same answer as the cross but closes as cancelled, so the fade-out ends in
// m_cancelCallback and not in m_closeCallback.
void MessagePopup::onCancelButton() {
    const auto keep = weak_from_this().lock();
    if (const Callback answer = m_question ? m_rightCallback : nullptr) answer();
    startClose(true);
}

void MessagePopup::close() { startClose(false); }

void MessagePopup::startClose(bool cancelled) {
    // The listeners go before the fade starts, so a second click during the fade-out cannot answer
    // again.
    removeButtonListeners();
    if (m_disposed || m_closing || m_critical) return;
    m_cancelled = cancelled;
    m_closing = true;
    keepAlive();
    closeStep();
}

void MessagePopup::closeStep() {
    if (m_disposed) return;
    m_alpha -= FADE_SPEED * Time::i().elapsedTime();
    if (m_alpha < 0) {
        m_alpha = 0;
        apply();
        // Holds the popup through the callback and the disposal, both of which may drop the last
        // other reference to it.
        auto keep = m_self;
        // The callback is moved out and both members are cleared before it runs, so a callback
        // that disposes this popup does not destroy the function it is running in.
        Callback fn = m_cancelled ? std::move(m_cancelCallback) : std::move(m_closeCallback);
        m_closeCallback = nullptr;
        m_cancelCallback = nullptr;
        if (fn) fn();
        disposeContents();
        return;
    }
    schedule([this] { closeStep(); });
    apply();
}

// text() gives the new text from here on, while shownText() follows only when the field is really
// changed.
void MessagePopup::changeText(const std::string& text) {
    if (m_disposed) return;
    m_text = text;
    if (m_alpha <= 0) {
        // Not visible: at once, ending any text fade.
        ++m_textGeneration;
        m_textFading = false;
        m_pendingText.reset();
        m_textAlpha = 1;
        setFieldText(text);
        apply();
        return;
    }
    // A text that arrives during a text fade only replaces the waiting one. If the field was
    // already fading in, the next step turns it back towards 0 from its present alpha, so the last
    // text given wins and no second chain starts.
    m_pendingText = text;
    if (!m_textFading) {
        m_textFading = true;
        textStep(++m_textGeneration);
    }
}

void MessagePopup::textStep(uint64_t generation) {
    // A step carries the number of the chain that queued it. If chain 2 is running and
    // criticalError() raises the counter to 3, the step still queued for 2 stops here.
    if (m_disposed || generation != m_textGeneration) return;
    const double step = FADE_SPEED * Time::i().elapsedTime();
    if (m_pendingText) {
        m_textAlpha -= step;
        // The text is swapped at alpha 0, where the change cannot be seen; later steps then fade
        // it in, as nothing is pending.
        if (m_textAlpha < 0) {
            m_textAlpha = 0;
            setFieldText(*m_pendingText);
            m_pendingText.reset();
        }
    } else {
        m_textAlpha += step;
        if (m_textAlpha > 1) {
            m_textAlpha = 1;
            m_textFading = false;
            apply();
            return;
        }
    }
    schedule([this, generation] { textStep(generation); });
    apply();
}

void MessagePopup::setFieldText(const std::string& text) {
    if (m_field) m_field->setText(text);
}

std::string MessagePopup::shownText() const { return m_field ? m_field->text() : std::string(); }

void MessagePopup::isDisconnected() {
    if (m_okBtn) m_okBtn->setVisible(false);
    if (m_xBtn) m_xBtn->setVisible(false);
    if (m_retryBtn) m_retryBtn->setVisible(true);
    if (m_cancelBtn) m_cancelBtn->setVisible(true);
}

void MessagePopup::setMessageButtonsAndCallback(const std::string& text, const std::string& leftLabel,
                                                const std::optional<std::string>& rightLabel, Callback onLeft,
                                                Callback onRight) {
    changeText(text);
    m_question = true;
    // A close callback set before this call is lost, so one meant for the question has to be set
    // afterwards. The cancel callback is left alone.
    m_closeCallback = nullptr;
    m_leftCallback = std::move(onLeft);
    m_rightCallback = std::move(onRight);
    const std::string right = rightLabel.value_or("");
    if (m_okBtn) m_okBtn->setText(leftLabel, OK_LABEL);
    if (m_retryBtn) m_retryBtn->setText(leftLabel, RETRY_LABEL);
    if (m_cancelBtn) m_cancelBtn->setText(right, CANCEL_LABEL);
    // The presence of a right label, not its wording, decides between OK alone and the Retry and
    // Cancel pair.
    const bool two = rightLabel.has_value();
    if (m_okBtn) m_okBtn->setVisible(!two);
    if (m_retryBtn) m_retryBtn->setVisible(two);
    if (m_cancelBtn) m_cancelBtn->setVisible(two);
    if (m_xBtn) m_xBtn->setVisible(true);
}

void MessagePopup::criticalError(const std::string& text) {
    if (m_disposed) return;
    m_critical = true;
    // The popup may never have been displayed, so it registers itself here; it then appears at
    // full alpha without a fade.
    keepAlive();
    removeButtonListeners();
    for (auto* b : {&m_okBtn, &m_xBtn, &m_retryBtn, &m_cancelBtn}) {
        if (*b) (*b)->setVisible(false);
    }
    // Ends any running text fade, which could otherwise put its waiting text over the error.
    ++m_textGeneration;
    m_textFading = false;
    m_pendingText.reset();
    m_text = text;
    setFieldText(text);
    m_textAlpha = 1;
    m_alpha = 1;
    // Opaque and deaf; the dimmer still swallows every touch behind it.
    m_layout->setTouchable(false);
    apply();
}

void MessagePopup::setButtonState(bool enabled) {
    if (m_okBtn) m_okBtn->setEnabled(enabled);
    if (m_xBtn) m_xBtn->setEnabled(enabled);
}

void MessagePopup::setButtonVisibility(bool visible) {
    if (m_okBtn) m_okBtn->setVisible(visible);
    if (m_xBtn) m_xBtn->setVisible(visible);
}

// The back key closes the popup only while the cross is visible, so a popup that hides its cross,
// as isDisconnected() does, stays up.
void MessagePopup::destroyScreen(bool fromBackKey) {
    CMDScreen::destroyScreen(fromBackKey);
    // A back press closes like the plain close, without any button's callback.
    if (fromBackKey && m_xBtn && m_xBtn->visible()) startClose(false);
}

// A popup that someone still holds after its disposal counts as gone.
std::shared_ptr<MessagePopup> MessagePopup::stillOpen(const std::weak_ptr<MessagePopup>& weak) {
    auto popup = weak.lock();
    return popup && !popup->isDisposed() ? popup : nullptr;
}

void MessagePopup::dismissQuietly(const std::shared_ptr<MessagePopup>& popup) {
    if (!popup) return;
    popup->setCloseCallback(nullptr);
    popup->setCancelCallback(nullptr);
    popup->disposeContents();
}

void MessagePopup::disposeContents() {
    if (m_disposed) return;
    // Set first, so that a call coming back here during the teardown returns at once, as does the
    // destructor of a popup that has already faded out.
    m_disposed = true;
    removeButtonListeners();
    m_closeCallback = nullptr;
    m_cancelCallback = nullptr;
    m_leftCallback = nullptr;
    m_rightCallback = nullptr;
    m_field.reset();
    if (m_dimmer) m_dimmer->removeFromParent(true);
    if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
    if (m_layout) m_layout->removeFromParent(true);
    m_atlas.reset();
    if (m_texture) m_texture->dispose();
    m_texture.reset();
    CMDScreen::destroyScreen(false);
    // The last step of this object: it may end here when nothing else holds it.
    auto self = std::move(m_self);
}

void MessagePopup::centre(bool) {
    if (!m_layout) return;
    double w = 0, h = 0;
    stageSize(w, h);
    // The bounds are taken in the layout's own space, and their origin is subtracted because the
    // content need not start at 0. On a 1136 by 640 stage, bounds at (-20, 10) of 500 by 300 give
    // the position (338, 160).
    const auto bounds = m_layout->getBounds(m_layout.get());
    m_layout->setPosition((w - bounds.width) / 2 - bounds.x, (h - bounds.height) / 2 - bounds.y);
}

int32_t MessagePopup::openCount() {
    std::erase_if(livePopups(), [](const auto& p) {
        auto popup = p.lock();
        return !popup || popup->isDisposed();
    });
    return static_cast<int32_t>(livePopups().size());
}

std::shared_ptr<MessagePopup> MessagePopup::current() {
    // openCount() has just removed the dead entries, so the last one left can be locked.
    return openCount() > 0 ? livePopups().back().lock() : nullptr;
}

void MessagePopup::disposeAll() {
    // The list is moved aside first, so nothing set off by a disposal can change it during the
    // loop.
    auto popups = std::move(livePopups());
    livePopups().clear();
    for (auto& weak : popups) {
        if (auto popup = weak.lock()) popup->disposeContents();
    }
}

} // namespace zarrow
