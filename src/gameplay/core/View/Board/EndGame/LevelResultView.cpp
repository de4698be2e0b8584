/*
 * Builds and runs the parts common to the screens that end a level. A derived screen first calls
 * buildLayout(), and only if that succeeds addToLevel(), fade(), makeLeaderboard() and
 * listenRotation(), since these work on the parsed layout and its helper. The layout starts
 * transparent, and its prize boxes stay hidden until setUIAlpha() is given exactly 1, so that a
 * prize flying towards getIconDestination() is not seen twice. teardown() undoes all of it in an
 * order that lets each part go before the ones it was built on.
 */
#include "gameplay/core/View/Board/EndGame/LevelResultView.h"

#include "Constants.h"
#include "ScreenBlocker.h"
#include "Zarrow.h"
#include "gameplay/core/View/Board/EndGame/WinObjectsPack.h"
#include "gameplay/core/View/Board/Layers.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "ui/DualScreenHelper.h"
#include "ui/Leaderboard.h"
#include "uiparser/ClipParser.h"

#include <algorithm>
#include <iostream>

namespace zarrow {

LevelResultView::LevelResultView(std::string name) : JITScreen(std::move(name)) {}

LevelResultView::~LevelResultView() { teardown(); }

bool LevelResultView::buildLayout(const std::string& layout) {
    GameAtlasPack& pack = GameAtlasPack::i();
    try {
        platform::ObjectValue* node = nullptr;
        if (pack.descriptor()) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find(layout); it != symbols.end() && it->is_object()) node = &*it;
        }
        if (!node || !pack.atlas()) return false;
        // The node is copied into a member because makeLeaderboard() needs it again after the
        // parse.
        m_node = *node;
        m_ui = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, pack.atlas().get()));
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << layout << ": " << e.what() << "\n";
        m_ui.reset();
    }
    if (!m_ui) return false;
    m_helper = std::make_unique<DualScreenHelper>(m_ui, Constants::IS_MOBILE);
    m_helper->setVisible("InviteFriendsBtn", false);
    m_helper->visitComponentWithFrame(ICONS, [this](platform::DisplayObject* part, int32_t index) {
        auto* box = part ? part->asContainer() : nullptr;
        if (!box) return;
        // The size is read before the box is emptied, as the new pictures are stretched to it.
        // With several boxes, the last one visited sets the size that getIconWidthDestination()
        // returns.
        m_widthContain = {box->width(), box->height()};
        const double w = m_widthContain.x, h = m_widthContain.y;
        box->removeChildren(0, -1, true);
        WinObjectsPack& pack = WinObjectsPack::i();
        for (auto image : {pack.getParchment(WinObjectsPack::SMALL), pack.getPrize(WinObjectsPack::SMALL)}) {
            if (!image) continue;
            image->setWidth(w);
            image->setHeight(h);
            // Only a picture that finds another already in the box is shifted, so the prize sits
            // at (1, 3) on the parchment, but at the origin if the parchment is missing.
            if (box->numChildren() == 1) image->setPosition(1, 3);
            box->addChild(image);
        }
        box->setVisible(false);
        // Frame 2 is the portrait variant and goes to slot 1; any other frame goes to slot 0, the
        // landscape one. getIconDestination() relies on the same mapping.
        m_winIconDestinations[index == 2 ? 1 : 0] = {box->x(), box->y()};
    });
    return true;
}

void LevelResultView::addToLevel() {
    Layers* layers = Layers::current();
    m_blocker = std::make_shared<ScreenBlocker>(0, 0.2);
    if (layers) layers->ingameUI().addChild(m_blocker);
    m_ui->setAlpha(0);
    if (layers) layers->ingameUI().addChild(m_ui);
}

void LevelResultView::fade(double seconds) {
    // A negative time starts nothing and leaves the layout at alpha 0 until someone calls
    // setUIAlpha(). The tween passes each step through setUIAlpha() too, so the icons appear when
    // it reaches 1.
    if (seconds > 0) {
        platform::Scheduler::i().tween(m_ui, seconds)->fadeTo(1).onUpdate([this, alive = m_lifetime.token()] {
            if (alive && m_ui) setUIAlpha(m_ui->alpha());
        });
    } else if (seconds == 0) {
        setUIAlpha(1);
    }
}

void LevelResultView::setUIAlpha(double alpha) {
    if (!m_ui) return;
    m_ui->setAlpha(alpha);
    // The test is for exactly 1: at 0.99 the icons are still hidden. Lowering the alpha later does
    // not hide them again.
    if (alpha == 1 && m_iconsAllowed) m_helper->setVisible(ICONS, true);
}

platform::Point LevelResultView::getIconDestination() const {
    const platform::Point& p = m_winIconDestinations[m_deviceLandscape ? 0 : 1];
    // The box's place inside its variant, on the stage.
    platform::Point variant;
    if (m_helper)
        if (auto box = m_helper->get(ICONS, m_deviceLandscape ? 1 : 2))
            if (auto parent = box->parent()) variant = {parent->x(), parent->y()};
    // A box at (40, 60) in a variant at (500, 20), with a correction of (10, 0), gives (550, 80).
    return {p.x + variant.x + m_correction.x, p.y + variant.y + m_correction.y};
}

void LevelResultView::makeLeaderboard(int32_t levelIndex) {
    if (!m_helper) return;
    try {
        m_leaderboard = std::make_unique<Leaderboard>(levelIndex, *m_helper, m_node, GameAtlasPack::i().atlas());
    } catch (const std::exception& e) {
        // A leaderboard that fails to build is logged and left out; the result screen goes on
        // without it.
        std::cerr << "zarrow: result leaderboard: " << e.what() << "\n";
        m_leaderboard.reset();
    }
}

void LevelResultView::listenRotation() {
    m_orientation = RotationManager::makeListener([this](bool landscape) { onDeviceRotation(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        // Asking for the orientation right after registering lays the screen out now instead of at
        // the next turn.
        rotation->adviceOrientation(*m_orientation);
    } else {
        onDeviceRotation(true);
    }
}

void LevelResultView::onDeviceRotation(bool landscape) {
    m_deviceLandscape = landscape;
    if (!m_ui) return;
    m_helper->setOrientation(landscape);
    if (m_leaderboard) m_leaderboard->onOrientationChange(landscape);
    m_ui->setY(0);
    // The offset is read after the helper has applied the orientation and y has been set to 0, so
    // getIconDestination() follows the layout's current place.
    m_correction = {m_ui->x(), m_ui->y()};
}

void LevelResultView::teardown() {
    // This comes first so that pending callbacks holding a token find it dead before the objects
    // they use go. Every step below checks for null, so a second call, such as the one from the
    // destructor, does nothing more.
    m_lifetime.reset();
    if (m_orientation) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
        m_orientation.reset();
    }
    if (m_leaderboard) {
        // The leaderboard was built on the helper, so its load is cancelled and its contents go
        // before the helper is disposed.
        m_leaderboard->cancelLoad();
        m_leaderboard->disposeContents();
        m_leaderboard.reset();
    }
    if (m_ui) {
        platform::Scheduler::i().removeTweens(m_ui.get());
        m_ui->removeFromParent();
        // The prize pictures belong to the win objects pack, which disposes them with the level.
        if (m_helper) m_helper->visitComponent(ICONS, [](platform::DisplayObject* part) {
            if (auto* box = part ? part->asContainer() : nullptr) box->removeChildren();
        });
    }
    if (m_helper) {
        m_helper->dispose();
        m_helper.reset();
    }
    if (m_ui) {
        m_ui->dispose();
        m_ui.reset();
    }
    if (m_blocker) {
        m_blocker->removeFromParent();
        m_blocker.reset();
    }
}

} // namespace zarrow
