/*
 * Runs the shared life of a yes/no popup over a running level. build() parses the layout, binds
 * the buttons, fills in the texts, takes a snapshot of the mission's numbers, starts the fade and
 * subscribes to rotation; fadeOut() hides the layout and then calls back; teardown() undoes the
 * subscriptions before it disposes the display objects. Button and fade callbacks test a lifetime
 * token first, because they may fire after the popup has gone.
 */
#include "gameplay/core/View/UI/HUD/InLevelPopup.h"

#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "foundation/Locale.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "loading/AtlasPack.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "services/ZarrowTracker.h"
#include "ui/DualScreenHelper.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"

#include <iostream>

namespace zarrow {

// Each source may be absent, for instance when no level is running; its fields then keep their
// zero defaults instead of failing the whole snapshot.
MissionValues MissionValues::capture() {
    MissionValues v;
    Zarrow& z = Zarrow::i();
    if (ZarrowLevel* level = z.zarrowLevel()) {
        // The index is counted within the book, so the book's first level number is added: index 4
        // in a book starting at 40 gives 44.
        v.level = level->levelData().index() + z.bookInitialLevel();
        v.boostSelected = level->boostSelected();
    }
    // What is left goes to the member of the lose condition's unit.
    if (ControllerManager* c = ControllerManager::currentOrNull())
        if (LoseCondition* condition = c->loseCondition()) {
            // A timed level leaves both move counts at 0; any other condition leaves timeRemaining
            // at 0 and also records getCount() in moves.
            if (condition->name() == LoseCondition::TIME) {
                v.timeRemaining = condition->getLeft();
            } else {
                v.movesRemaining = condition->getLeft();
                v.moves = condition->getCount();
            }
        }
    if (ModelManager* model = GameResolver::modelOrNull()) {
        v.stars = model->scoreManager().starsObtained();
        // The cast drops the fraction, so 1999.9 is reported as 1999.
        v.score = static_cast<int32_t>(model->scoreManager().totalScore());
    }
    return v;
}

void MissionValues::reportAbandoned() const {
    // The arguments go by position and nearly all are int32_t, so two swapped ones would still
    // compile.
    ZarrowTracker::instance().onMissionAbandoned(level, timeRemaining, movesRemaining, boostSelected, stars, score, moves);
}

InLevelPopup::InLevelPopup(std::string name, std::string layoutName)
    : JITScreen(std::move(name)), m_layoutName(std::move(layoutName)) {}

// The blocks in teardown() test their pointers and reset what they release, so a popup already
// taken down can pass through here again.
InLevelPopup::~InLevelPopup() { teardown(); }

bool InLevelPopup::build(platform::Container& holder, const std::string& titleKey, const std::string& titleDefault,
                         const std::string& infoKey, const std::string& infoDefault) {
    GameAtlasPack& pack = GameAtlasPack::i();
    try {
        platform::ObjectValue* node = nullptr;
        if (pack.descriptor()) {
            auto& symbols = (*pack.descriptor())["pos"];
            if (auto it = symbols.find(m_layoutName); it != symbols.end() && it->is_object()) node = &*it;
        }
        if (!node || !pack.atlas()) return false;
        // The node is stored in a member before parsing, and declared ahead of m_layout, so it
        // outlives the tree built from it.
        m_node = *node;
        m_layout = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, pack.atlas().get()));
    } catch (const std::exception& e) {
        std::cerr << "zarrow: " << m_layoutName << ": " << e.what() << "\n";
    }
    // Catches a parse that threw, returned null or gave a root that is no Container. Nothing is
    // bound or added to the holder yet, so returning false leaves the holder untouched.
    if (!m_layout) return false;
    m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    // Wraps a handler so that it does nothing once the lifetime has ended; the handlers capture a
    // raw this and would otherwise use a destroyed popup.
    auto guarded = [alive = m_lifetime.token()](std::function<void()> fn) {
        return platform::EventListener([alive, fn](platform::Event&) {
            if (alive) fn();
        });
    };
    // Both listeners are kept as members because teardown() must pass the same ones to remove
    // them.
    m_yes = guarded([this] { onYes(); });
    m_no = guarded([this] { onNo(); });
    m_helper->visitEventListener("yesBtn", FrameButton::CLICK, m_yes);
    m_helper->visitEventListener("noBtn", FrameButton::CLICK, m_no);
    const Locale& locale = Locale::i();
    // Every layout name other than "restart" takes the exit-to-map path, so a further kind of
    // popup needs its own case here.
    const std::string title = m_layoutName == "restart" ? "restartText_label.restartText_efct"
                                                        : "exitToMapText_label.exitToMapText_efct";
    m_helper->setText(title, locale.getString(titleKey, titleDefault));
    m_helper->setText("textInfo_label.textInfo_efct", locale.getString(infoKey, infoDefault));
    m_helper->setText("yesBtn.yes_label.ok_efct", locale.getString("text.yes", "Yes"));
    m_helper->setText("noBtn.no_label.no_efct", locale.getString("text.no", "No"));
    m_values = MissionValues::capture();
    // Made transparent before joining the holder, so the popup is not drawn at full opacity ahead
    // of the fade.
    m_layout->setAlpha(0);
    holder.addChild(m_layout);
    platform::Scheduler::i().tween(m_layout, FADE)->fadeTo(1);
    m_orientation = RotationManager::makeListener([this](bool landscape) {
        if (m_helper) m_helper->setOrientation(landscape);
    });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientation);
        rotation->adviceOrientation(*m_orientation);
    } else {
        // With no rotation manager nothing would call the listener, so the landscape branch is
        // chosen directly.
        m_helper->setOrientation(true);
    }
    return true;
}

void InLevelPopup::fadeOut(std::function<void()> then) {
    // Without a layout there is nothing to fade, and the callback runs at once, before fadeOut()
    // returns; otherwise it waits for the tween to end.
    if (!m_layout) {
        if (then) then();
        return;
    }
    // Drops a fade-in that is still running, which would otherwise pull alpha towards 1 while the
    // new tween pulls it to 0.
    platform::Scheduler::i().removeTweens(m_layout.get());
    platform::Scheduler::i().tween(m_layout, FADE)->fadeTo(0).onComplete([alive = m_lifetime.token(), then] {
        if (alive && then) then();
    });
}

void InLevelPopup::teardown() {
    // The buttons are unbound while the helper and the layout still exist, since the helper is
    // what finds them.
    if (m_helper) {
        m_helper->visitRemoveEventListener("yesBtn", FrameButton::CLICK, m_yes);
        m_helper->visitRemoveEventListener("noBtn", FrameButton::CLICK, m_no);
    }
    if (m_orientation) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientation);
        m_orientation.reset();
    }
    if (m_layout) {
        // Tweens go before disposal so that none works on a disposed layout; this also drops a
        // pending fadeOut() callback.
        platform::Scheduler::i().removeTweens(m_layout.get());
        m_layout->removeFromParent();
        m_layout->dispose();
        m_layout.reset();
    }
    if (m_helper) {
        m_helper->dispose();
        m_helper.reset();
    }
    JITScreen::destroyScreen(false);
}

} // namespace zarrow
