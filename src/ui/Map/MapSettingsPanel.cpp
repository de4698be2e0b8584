/*
 * Drives a settings panel drawn as one timeline clip, stepping that clip by hand between a closed,
 * an open and a finish frame. open() and close() set the state and the target frame, then step()
 * advances the clip and reschedules itself until the target is seen, ending in onOpened() or
 * onClosed(). The inner buttons, the close-event listener and the back-stack entry are attached in
 * onOpened() and taken off in close() or dispose(). Callbacks that touch the panel first check a
 * lifetime token, which dispose() resets.
 */
#include "ui/Map/MapSettingsPanel.h"

#include "BasicController.h"
#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/SfxMgr.h"
#include "foundation/Time.h"
#include "logic/LogicFacade.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "services/MailSupportSender.h"
#include "ui/Book/BookIndexScreen.h"
#include "ui/CloseScreenEvent.h"
#include "ui/NewBooks/NewBooksDefinition.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"

namespace zarrow {

// A HUD without a "settings" clip leaves m_settingsMobile null. open() then refuses, so the state
// never leaves Closed and the methods that run behind it can use the clip unchecked.
MapSettingsPanel::MapSettingsPanel(platform::Container& hud) {
    m_settingsMobile = std::dynamic_pointer_cast<FrameSprite>(hud.getChildByName("settings"));
    auto alive = m_lifetime.token();
    auto guarded = [alive](void (MapSettingsPanel::*fn)(), MapSettingsPanel* self) {
        return [alive, fn, self] {
            if (alive) (self->*fn)();
        };
    };
    if (m_settingsMobile) {
        m_settingsMobile->setLoop(false);
        m_complete = platform::EventListener([this, alive](platform::Event&) {
            if (alive) onClipComplete();
        });
        m_settingsMobile->addEventListener(platform::DisplayEvent::COMPLETE, m_complete);
        m_settingsOnBtn.bind(ClipParser::getChildByPath(*m_settingsMobile, "settingsOnBtn"),
                             guarded(&MapSettingsPanel::open, this));
        // A label that does not resolve to a positive frame takes the fallback. If "settings Off"
        // is missing, the open frame equals the closed one, and the first step already counts as
        // arrived.
        auto frameOf = [this](const char* label, int32_t fallback) {
            const int32_t frame = m_settingsMobile->resolveFrame(label);
            return frame > 0 ? frame : fallback;
        };
        m_settingsOnFrame = frameOf("settingsOn", 1);
        m_settingsOffFrame = frameOf("settings Off", m_settingsOnFrame);
        m_settingsFinishFrame = frameOf("stop2", m_settingsMobile->totalFrames());
        m_settingsMobile->gotoAndStop(m_settingsOnFrame);
    }
    // The blocker starts hidden and without a parent; onClipComplete() is what puts it on the
    // clip's layer. A tap on it closes the panel.
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.5);
    m_blocker->setTouchable(true);
    m_blockerTap.bindTouchEnded(m_blocker, guarded(&MapSettingsPanel::close, this));
    m_blocker->setVisible(false);
    m_closeEvent = platform::EventListener([this, alive](platform::Event&) {
        if (alive) close();
    });
}

MapSettingsPanel::~MapSettingsPanel() { dispose(); }

void MapSettingsPanel::open() {
    if (m_disposed || busy() || m_state == State::Open || !m_settingsMobile) return;
    // The state must be set before step(), which returns at once unless busy() is true.
    m_state = State::Opening;
    m_targetFrame = m_settingsOffFrame;
    m_settingsMobile->play();
    step();
}

void MapSettingsPanel::step() {
    if (m_disposed || !busy()) return;
    // The frame is noted before the clip advances, so arrival is seen one step late. With target
    // 10, a step that notes 9 advances and schedules another; the next notes 10 or more, advances
    // once more and finishes.
    const int32_t noted = m_settingsMobile->currentFrame();
    m_settingsMobile->advanceTime(Time::i().elapsedTime());
    if (noted >= m_targetFrame) {
        if (m_state == State::Opening) onOpened();
        else onClosed();
        return;
    }
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_lifetime.token()] {
        if (alive) step();
    });
}

void MapSettingsPanel::onOpened() {
    // The last step may have moved the clip past the target, so it is put back on the exact open
    // frame before its buttons are looked up.
    m_settingsMobile->gotoAndStop(m_targetFrame);
    auto alive = m_lifetime.token();
    auto part = [this](const char* name) { return ClipParser::getChildByPath(*m_settingsMobile, name); };
    auto act = [this, alive](void (MapSettingsPanel::*fn)()) {
        return [this, alive, fn] {
            if (alive) (this->*fn)();
        };
    };
    // The "music" faces switch the sound effects and the "sound" faces the music.
    m_musicBtn.bind(part("musicBtn"), act(&MapSettingsPanel::toggleSounds));
    m_musicOffBtn.bind(part("musicOffBtn"), act(&MapSettingsPanel::toggleSounds));
    m_soundBtn.bind(part("soundBtn"), act(&MapSettingsPanel::toggleMusic));
    m_soundOffBtn.bind(part("soundOffBtn"), act(&MapSettingsPanel::toggleMusic));
    BasicController::getInstance().addEventListener(CloseScreenEvent::CLOSE_EVENT, m_closeEvent);
    StackScreens::i().push(STACK_NAME, this);
    showFaces();
    m_bookBtn.bind(part("booklBtn"), act(&MapSettingsPanel::openBook));
    m_supportBtn.bind(part("supportBtn"), [alive] {
        if (alive) MailSupportSender::instance().send();
    });
    m_closeBtn.bind(part("closeSettingsBtn"), act(&MapSettingsPanel::close));
    // Until this point busy() is still true, so neither open() nor close() can start while the
    // parts are being bound.
    m_state = State::Open;
    m_blocker->setVisible(true);
}

// m_closeBtn is not in this list; close() and dispose() unbind it themselves.
void MapSettingsPanel::unbindOpenParts() {
    for (ButtonBinding* binding : {&m_musicBtn, &m_musicOffBtn, &m_soundBtn, &m_soundOffBtn, &m_bookBtn, &m_supportBtn})
        binding->unbind();
}

// Works only from Open, so a second tap, the close event and the blocker cannot start the closing
// twice. The stack entry and listener go now, before the clip has finished playing.
void MapSettingsPanel::close() {
    if (m_disposed || m_state != State::Open) return;
    m_state = State::Closing;
    unbindOpenParts();
    StackScreens::i().removeStackScreens(STACK_NAME);
    BasicController::getInstance().removeEventListener(CloseScreenEvent::CLOSE_EVENT, m_closeEvent);
    m_closeBtn.unbind();
    m_targetFrame = m_settingsFinishFrame;
    m_settingsMobile->play();
    step();
}

// May run twice for one closing: advanceTime() can raise COMPLETE, which ends here, and the same
// step() can then end here too. Whatever is added must bear repeating.
void MapSettingsPanel::onClosed() {
    m_blocker->setVisible(false);
    m_settingsMobile->gotoAndStop(m_settingsOnFrame);
    m_state = State::Closed;
}

void MapSettingsPanel::onClipComplete() {
    if (m_disposed) return;
    m_settingsMobile->gotoAndStop(m_settingsOnFrame);
    m_settingsMobile->setVisible(true);
    // A clip that runs out before a closing step has seen "stop2" still ends the closing.
    if (m_state == State::Closing) onClosed();
    // Blocker first, clip second: the clip ends up above the dimming layer, where its buttons can
    // still be reached.
    if (auto* layer = m_settingsMobile->parent()) {
        layer->addChild(m_blocker);
        layer->addChild(m_settingsMobile);
    }
}

// Shows one face of each on/off pair from the current sound state. Without a sound manager both
// count as off.
void MapSettingsPanel::showFaces() {
    SfxMgr* sfx = SfxMgr::i();
    const bool effects = sfx && sfx->soundEnabled();
    const bool music = sfx && sfx->musicEnabled();
    auto show = [this](const char* name, bool visible) {
        if (auto face = ClipParser::getChildByPath(*m_settingsMobile, name)) face->setVisible(visible);
    };
    show("musicBtn", effects);
    show("musicOffBtn", !effects);
    show("soundBtn", music);
    show("soundOffBtn", !music);
}

void MapSettingsPanel::toggleSounds() {
    if (SfxMgr* sfx = SfxMgr::i()) sfx->toggleSound();
    showFaces();
    saveSounds();
}

void MapSettingsPanel::toggleMusic() {
    if (SfxMgr* sfx = SfxMgr::i()) sfx->toggleMusic();
    showFaces();
    saveSounds();
}

// Stores both settings whichever one was toggled, music as the first argument and effects as the
// second. Without a sound manager or facade the toggle still works but is not stored.
void MapSettingsPanel::saveSounds() {
    SfxMgr* sfx = SfxMgr::i();
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!sfx || !facade) return;
    facade->setSoundData(sfx->musicEnabled() ? "on" : "off", sfx->soundEnabled() ? "on" : "off", [] {});
}

// The flag is never cleared here, so one panel opens a book screen at most once.
void MapSettingsPanel::openBook() {
    if (m_bookTouch) return;
    m_bookTouch = true;
    if (NewBooksDefinition::isPuzzleBook(Zarrow::i().book())) {
        std::make_shared<BookPuzzlesScreen>()->loadAndDisplay(true, false);
    } else {
        std::make_shared<BookScreen>()->loadAndDisplay(true, false);
    }
}

void MapSettingsPanel::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_lifetime.reset();
    // Only Open holds the listener and the stack entry; close() has already dropped them by the
    // time the state is Closing.
    if (m_state == State::Open) {
        BasicController::getInstance().removeEventListener(CloseScreenEvent::CLOSE_EVENT, m_closeEvent);
        StackScreens::i().removeStackScreens(STACK_NAME);
    }
    m_blockerTap.unbind();
    // Moving the pointer out leaves blocker() null from here on.
    if (auto blocker = std::move(m_blocker)) {
        blocker->removeFromParent();
        blocker->dispose();
    }
    unbindOpenParts();
    m_closeBtn.unbind();
    m_settingsOnBtn.unbind();
    if (m_settingsMobile) m_settingsMobile->removeEventListener(platform::DisplayEvent::COMPLETE, m_complete);
}

} // namespace zarrow
