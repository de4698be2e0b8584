/*
 * Shows the map pack's "comingSoon" clip as a popup that fades in, with an e-mail entry or a plain
 * subscribed label. DualScreenHelper applies visibility, texts and listeners to the clip's
 * orientation variants, and a rotation listener switches between them. The cross, a submitted
 * address, the back key, a clip that cannot be built and the destructor all end in close(), which
 * does its work once.
 */
#include "ui/CommingSoon.h"

#include "Zarrow.h"
#include "loading/AtlasPack.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "services/MailManager.h"
#include "ui/DualScreenHelper.h"
#include "ui/EmailTextField.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutError.h"

#include <iostream>

namespace zarrow {

CommingSoon::CommingSoon(bool showMailEntry, bool alreadySubscribed)
    : JITScreen(NAME), m_showMailEntry(showMailEntry), m_alreadySubscribed(alreadySubscribed) {}

CommingSoon::~CommingSoon() { close(); }

void CommingSoon::onAssetsLoaded() {
    // The assets may finish loading after the popup was closed.
    if (m_disposed) return;
    MapAtlasPack& pack = MapAtlasPack::i();
    try {
        platform::ObjectValue* node = nullptr;
        if (pack.descriptor()) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find("comingSoon"); it != symbols.end() && it->is_object()) node = &*it;
        }
        // Caught below like a parse error: the message is logged and close() takes the screen off
        // the back-key stack, with m_layout still null.
        if (!node || !pack.atlas()) throw LayoutError("ZRWmap.swfpck: the map pack has no \"comingSoon\" clip");
        auto tree = ClipParser::parseFromObject(*node, pack.atlas().get());
        if (!tree || !tree->asContainer()) throw LayoutError("ZRWmap.swfpck: \"comingSoon\" is not a group");
        m_layout = std::static_pointer_cast<platform::Container>(tree);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: coming soon: " << e.what() << "\n";
        close();
        return;
    }
    // Starts transparent; the tween further down brings it to 1.
    m_layout->setAlpha(0);
    // The map's layer for confirmations until the map's layers exist; the UI holder meanwhile.
    if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layout);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    // Wraps an action in a listener that does nothing once this screen's lifetime token has ended.
    auto guarded = [alive = m_lifetime.token()](auto fn) {
        return platform::EventListener([alive, fn](platform::Event&) {
            if (alive) fn();
        });
    };
    m_crossListener = guarded([this] { close(); });
    m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_crossListener);
    if (m_showMailEntry) {
        m_helper->setVisible("SubscribeBtn", false);
        m_submitListener = guarded([this] { submit(true); });
        m_helper->visitEventListener("SubmitBtn", FrameButton::CLICK, m_submitListener);
        createTextInput();
    } else {
        // The subscribe form is not opened in this build; shown as it stands.
        m_helper->setVisible("SubmitBtn", false);
        m_helper->setVisible("enterEmail", false);
        m_helper->setText("SubscribeBtn.subscribe_label.ok_efct", "Subscribed");
    }
    platform::Scheduler::i().tween(m_layout, FADE_IN)->fadeTo(1);
    m_orientationListener = RotationManager::makeListener([this](bool landscape) {
        if (m_helper) m_helper->setOrientation(landscape);
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientationListener);
        // A listener hears of later turns, so the present orientation is applied at once. Without
        // a rotation manager the layout is set to landscape.
        rotation->adviceOrientation(*m_orientationListener);
    } else {
        m_helper->setOrientation(true);
    }
}

// Adds one field per visited variant, in the order of the visits. submit() relies on that order,
// taking index 0 for landscape and 1 for portrait. A submit from the field itself passes false,
// which leaves the button untouched.
void CommingSoon::createTextInput() {
    if (!m_helper) return;
    m_helper->visitUI([this](platform::Container& root, int32_t) {
        m_fields.push_back(std::make_unique<EmailTextField>(root, [this, alive = m_lifetime.token()] {
            if (alive) submit(false);
        }));
    });
}

void CommingSoon::submit(bool fromButton) {
    if (m_disposed) return;
    if (fromButton && m_helper) {
        // A second press finds no listener, and the button is greyed by inverting its colours and
        // then taking out the saturation.
        m_helper->visitRemoveEventListener("SubmitBtn", FrameButton::CLICK, m_submitListener);
        m_helper->visitComponent("SubmitBtn", [](platform::DisplayObject* button) {
            if (!button) return;
            auto grey = std::make_shared<platform::ColorMatrixFilter>();
            grey->invert();
            grey->adjustSaturation(-1);
            button->setFilter(grey);
        });
    }
    // The field of the variant on screen; the other may hold something else.
    const size_t index = DualScreenHelper::currentLandscape() ? 0 : 1;
    // Without a field for this orientation an empty address is handed on.
    std::string address = index < m_fields.size() ? m_fields[index]->text() : std::string();
    MailManager& mail = Zarrow::i().mailManager();
    // Set before the registration call, which is given no address of its own.
    mail.setUserMail(std::move(address));
    mail.tryToRegisterOnLastLevelList([] {});
    close();
}

void CommingSoon::destroyScreen(bool fromBackKey) {
    // The base call comes first and gives up the stack entry; the popup itself is closed here just
    // for the back key.
    JITScreen::destroyScreen(fromBackKey);
    if (fromBackKey) close();
}

void CommingSoon::disposeFields() { m_fields.clear(); }

// Undoes onAssetsLoaded() and copes with a half-built popup, as each part is tested for null. The
// rotation listener goes before the helper it uses, and the fields go before the layout they were
// built on.
void CommingSoon::close() {
    if (m_disposed) return;
    m_disposed = true;
    if (m_layout) m_layout->removeFromParent();
    if (m_orientationListener) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
    }
    disposeFields();
    if (auto layout = std::move(m_layout)) {
        // The fade-in may still be running when the popup closes, so its tween is removed before
        // the layout is disposed.
        platform::Scheduler::i().removeTweens(layout.get());
        layout->dispose();
    }
    if (auto helper = std::move(m_helper)) helper->dispose();
    removeStackScreen();
}

} // namespace zarrow
