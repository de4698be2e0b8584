/*
 * Runs the level map as a popup: load, build the layout, fade in, wait for a closing action, fade
 * out, tear down. The two load methods differ only in the flag they set, and close() reads that
 * flag to decide what follows. All ways of closing end in close(), also when the layout could not
 * be built, so a level waiting for its start animations still gets them. Callbacks that may fire
 * late check the lifetime token, and those of the opening also check its number.
 */
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"

#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/InitializationManager.h"
#include "gameplay/core/View/TutorialMiniMapSecondEvent.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "gameplay/core/View/UI/Minimap/Minimap.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <iostream>

namespace zarrow {

MinimapScreen::MinimapScreen() : JITScreen(NAME) { removeStackScreen(); }

MinimapScreen::~MinimapScreen() {
    m_initGame = m_tutorial = false;
    // Ends the lifetime that the tween and delay callbacks check, so one that fires later does not
    // touch this object.
    m_lifetime.reset();
    // Minimap keeps a reference to the holder inside the layout, so it goes before the layout is
    // disposed.
    m_minimap.reset();
    if (m_blocker) m_blocker->removeFromParent(true);
    if (m_layout) m_layout->removeFromParent(true);
}

void MinimapScreen::loadAndInitializeGame() {
    m_initGame = true;
    loadAndDisplay(false, false);
}

void MinimapScreen::loadAndNextTutorial() {
    m_tutorial = true;
    loadAndDisplay(false, false);
}

void MinimapScreen::onAssetsLoaded() {
    // A further load notice while the map is open must not build a second layout.
    if (m_layout) return;
    Layers* layers = Layers::current();
    GameAtlasPack& pack = GameAtlasPack::i();
    try {
        platform::ObjectValue* node = nullptr;
        if (pack.descriptor()) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find(LAYOUT); it != symbols.end() && it->is_object()) node = &*it;
        }
        if (node && pack.atlas() && layers) {
            m_node = *node;
            m_layout = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, pack.atlas().get()));
        }
    } catch (const std::exception& e) {
        std::cerr << "zarrow: level map: " << e.what() << "\n";
    }
    // A missing descriptor, atlas, symbol or layer, a parse error, or a root that is not a
    // container all arrive here with no layout. Past this point layers is not null, because
    // m_layout is set only when it was there.
    if (!m_layout) {
        close();
        return;
    }
    const int32_t opening = ++m_opening;
    m_blocker = std::make_shared<ScreenBlocker>(0x000000, 0.5);
    layers->ingameUI().addChild(m_blocker);
    m_layout->setAlpha(0);
    if (auto holder = LayoutParts::findAs<platform::Container>(m_layout.get(), "mapHolder"))
        m_minimap = std::make_unique<Minimap>(*holder);
    layers->ingameUI().addChild(m_layout);
    LayoutParts::setText(m_layout.get(), "levelMap_label.text_efct", Locale::i().getString("minimap.title", "Level Map"));
    m_xButton = LayoutParts::findAs<FrameButton>(m_layout.get(), "xBtn");
    // The closing listeners are attached only when the fade-in is complete, so taps during the
    // first 0.3 s do nothing, and the 3 s of the automatic close count from here.
    platform::Scheduler::i().tween(m_layout, FADE)->fadeTo(1).onComplete([this, alive = m_lifetime.token(), opening] {
        if (!alive || opening != m_opening || !m_layout) return;
        m_xListener = platform::EventListener([this](platform::Event&) { fadeOut(); });
        if (m_xButton) m_xButton->addEventListener(FrameButton::CLICK, m_xListener);
        if (m_initGame || m_tutorial) {
            m_touchListener = platform::EventListener([this](platform::Event& e) {
                auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
                if (touch && touch->getTouch(m_layout.get(), platform::TouchPhase::Ended)) fadeOut();
            });
            m_layout->addEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
            platform::Scheduler::i().delayCall([this, alive, opening] {
                if (alive && opening == m_opening && m_layout) fadeOut();
            }, AUTO_CLOSE);
        }
    });
    // Centring comes after the minimap and the label are in place, because it uses the layout's
    // width and height.
    m_orientation = RotationManager::makeListener([this](bool landscape) { place(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        rotation->adviceOrientation(*m_orientation);
    } else {
        place(true);
    }
    pushStackScreen();
}

// Both orientations are handled alike, from the current stage size: a layout of 800 x 500 on 1136
// x 640 goes to (168, 70).
void MinimapScreen::place(bool) {
    if (!m_layout) return;
    double w = 1136, h = 640;
    if (platform::DisplayEngine* engine = platform::DisplayEngine::current(); engine && engine->stage()) {
        w = engine->stage()->stageWidth();
        h = engine->stage()->stageHeight();
    }
    m_layout->setPosition((w - m_layout->width()) * 0.5, (h - m_layout->height()) * 0.5);
}

void MinimapScreen::fadeOut() {
    if (!m_layout) {
        close();
        return;
    }
    // A tap, the X and the timer can come close together; only the first starts the fade. close()
    // clears the flag for the next opening.
    if (m_fading) return;
    m_fading = true;
    platform::Scheduler::i().tween(m_layout, FADE)->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) close();
    });
}

void MinimapScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    // The back key gets the same fade as the X. If the layout is not there yet, fadeOut() closes
    // at once, and a waiting level start or tutorial step still goes ahead.
    if (fromBackKey) fadeOut();
}

void MinimapScreen::close() {
    m_fading = false;
    GameView* view = GameView::current();
    if (m_initGame) {
        // The flag is cleared before the call, so a close() reached from within it cannot start
        // the animations twice.
        m_initGame = false;
        if (view && view->initializer()) view->initializer()->initAnimation();
    } else if (m_tutorial) {
        m_tutorial = false;
        if (EventHub* hub = EventHub::current()) hub->fireEvent(TutorialMiniMapSecondEvent());
    }
    if (view && view->gui()) view->gui()->hud().showMapBtn();
    if (m_orientation) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
        m_orientation.reset();
    }
    if (m_xButton && m_xListener) m_xButton->removeEventListener(FrameButton::CLICK, m_xListener);
    m_xButton.reset();
    m_xListener = {};
    m_minimap.reset();
    if (m_blocker) {
        m_blocker->removeFromParent(true);
        m_blocker.reset();
    }
    if (m_layout) {
        if (m_touchListener) m_layout->removeEventListener(platform::DisplayEvent::TOUCH, m_touchListener);
        // Tweens are removed before the layout is disposed, so that none goes on changing a
        // disposed object.
        platform::Scheduler::i().removeTweens(m_layout.get());
        m_layout->removeFromParent(true);
        m_layout.reset();
    }
    m_touchListener = {};
    // Makes pending callbacks of this opening stale: a timer set in opening 1 finds 2 after the
    // close and 3 after the next opening, and does nothing.
    ++m_opening;
    // The base version is called directly; the override does the same for false and would start
    // another fade for true.
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
