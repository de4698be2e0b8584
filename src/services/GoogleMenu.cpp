/*
 * Builds a popup menu from a layout in the map pack, fades it in and turns the first button press
 * into one action. onAssetsLoaded() makes the blocker and the layout, attachButtons() runs when
 * the fade-in ends, press() starts close(), and the end of the fade-out reaches disposeContents().
 * A failed layout, the back key and the destructor lead there too, and it does its work once.
 * m_pressed and m_disposed are not set back to false, so a closed menu cannot be used again.
 */
#include "services/GoogleMenu.h"

#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "display/Resolution.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "platform/display/Easing.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "ui/UILayers.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <iostream>

namespace zarrow {

GoogleMenu::GoogleMenu(Action achievements, Action leaderboard, Action signOut)
    : JITScreen(NAME), m_achievements(std::move(achievements)), m_leaderboard(std::move(leaderboard)),
      m_signOut(std::move(signOut)) {}

GoogleMenu::~GoogleMenu() { disposeContents(); }

void GoogleMenu::onAssetsLoaded() {
    // The menu may have been closed while its assets were still loading.
    if (m_disposed) return;
    MapAtlasPack& pack = MapAtlasPack::i();
    try {
        platform::ObjectValue* node = nullptr;
        if (pack.descriptor() && pack.descriptor()->contains("pos")) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find(NAME); it != symbols.end() && it->is_object()) node = &*it;
        }
        if (!node || !pack.atlas()) throw std::runtime_error("the map pack has no \"googleMenu\" layout");
        m_layout = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(*node, pack.atlas().get()));
        if (!m_layout) throw std::runtime_error("the \"googleMenu\" layout is not a group");
    } catch (const std::exception& e) {
        // A missing or unusable layout ends the menu here, before a blocker has been put over the
        // screen.
        std::cerr << "zarrow: game services menu: " << e.what() << "\n";
        disposeContents();
        return;
    }
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.5);
    std::shared_ptr<platform::Container> layer;
    if (UILayers* layers = UILayers::current()) layer = layers->map();
    if (!layer) layer = Zarrow::i().uiHolder();
    if (layer) {
        // The blocker goes in first so that the layout is drawn above it.
        layer->addChild(m_blocker);
        layer->addChild(m_layout);
    }
    if (const Resolution* design = Resolution::getResolution()) {
        // Centres the layout: a design width of 800 and a layout width of 300 give x = 250.
        m_layout->setX((design->width - m_layout->width()) * 0.5);
        m_layout->setY((design->height - m_layout->height()) * 0.5);
    }
    m_layout->setAlpha(0);
    // The buttons listen from the end of the fade-in.
    platform::Scheduler::i().tween(m_layout, FADE)->fadeTo(1).onComplete([this, alive = m_lifetime.token()] {
        if (alive) attachButtons();
    });
}

void GoogleMenu::attachButtons() {
    if (m_disposed || !m_layout) return;
    const platform::Lifetime::Token alive = m_lifetime.token();
    auto listen = [&](const char* path, platform::EventListener& listener, Action action) {
        listener = platform::EventListener([this, alive, action = std::move(action)](platform::Event&) {
            if (alive) press(action);
        });
        // A button that the layout lacks is skipped, and the others still work.
        if (auto button = std::dynamic_pointer_cast<FrameButton>(ClipParser::getChildByPath(*m_layout, path)))
            button->addEventListener(FrameButton::CLICK, listener);
    };
    listen("achievementsBtn", m_achievementsListener, m_achievements);
    listen("leaderboardBtn", m_leaderboardListener, m_leaderboard);
    listen("signOutBtn", m_signOutListener, m_signOut);
    // With no action, press() just closes the menu.
    listen("closeBtn", m_closeListener, nullptr);
    m_listening = true;
}

void GoogleMenu::press(const Action& action) {
    if (m_pressed) return;
    m_pressed = true;
    // Copied because the reference leads into the listener's capture. The action runs as soon as
    // close() has begun the fade-out, not when the fade ends.
    Action run = action;
    close();
    if (run) run();
}

void GoogleMenu::close() {
    if (m_disposed) return;
    m_pressed = true;
    if (!m_layout) {
        disposeContents();
        return;
    }
    // Ends a fade-in still under way, which would otherwise pull alpha back towards 1.
    platform::Scheduler::i().removeTweens(m_layout.get());
    platform::Scheduler::i().tween(m_layout, FADE, platform::Easing::easeOut)->fadeTo(0).onComplete(
        [this, alive = m_lifetime.token()] {
            if (alive) disposeContents();
        });
}

void GoogleMenu::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    if (fromBackKey) disposeContents();
}

void GoogleMenu::disposeContents() {
    if (m_disposed) return;
    // Set before the teardown, so a nested call returns at once.
    m_disposed = true;
    m_pressed = true;
    m_listening = false;
    if (auto blocker = std::move(m_blocker)) {
        blocker->removeFromParent();
        blocker->dispose();
    }
    if (auto layout = std::move(m_layout)) {
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    // The qualified name calls the base class directly instead of this class's override.
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
