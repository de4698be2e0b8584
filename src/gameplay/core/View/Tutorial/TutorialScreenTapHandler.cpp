/*
 * Waits for its own tutorial to open, then lays a square blocker over the stage to take the next
 * tap. The opened event builds the blocker and its touch listener; a tap, or a late enough time
 * report, then ends in close(). That method does the follow-up of the two minimap tutorials, takes
 * the blocker down and runs the callback, in this order. m_closed lets this happen at most once,
 * whichever path comes first.
 */
#include "gameplay/core/View/Tutorial/TutorialScreenTapHandler.h"

#include "ScreenBlocker.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/InitializationManager.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/Tutorial/TutorialOpenedEvent.h"
#include "gameplay/core/View/Tutorial/TutorialScreen.h"
#include "gameplay/core/View/Tutorial/TutorialTimeEvent.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/TouchEvent.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"

#include <algorithm>

namespace zarrow {

TutorialScreenTapHandler::TutorialScreenTapHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner,
                                                   Callback callback, double tutorialTime)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_tutorialTime(tutorialTime) {}

TutorialScreenTapHandler::~TutorialScreenTapHandler() { removeBlocker(); }

void TutorialScreenTapHandler::registerListeners() {
    listen<TutorialScreenTapHandler>(TutorialOpenedEvent::TUTORIAL_OPENED_EVENT, &TutorialScreenTapHandler::onOpened);
    listen<TutorialScreenTapHandler>(TutorialTimeEvent::TUTORIAL_TIME_EVENT, &TutorialScreenTapHandler::onTimeEvent);
}

bool TutorialScreenTapHandler::onOpened(const ViewEvent& event) {
    if (static_cast<const TutorialOpenedEvent&>(event).tutorial() != ownerId()) return false;
    // Used when there is no stage. Both sides of the blocker take the longer stage side, so it
    // still covers the stage if width and height swap: 640 by 960 gives 960 by 960.
    double side = 1136;
    if (platform::DisplayEngine* engine = platform::DisplayEngine::current(); engine && engine->stage())
        side = std::max(engine->stage()->stageWidth(), engine->stage()->stageHeight());
    m_blocker = std::make_shared<ScreenBlocker>(0, 0);
    m_blocker->setWidth(side);
    m_blocker->setHeight(side);
    if (Layers* layers = Layers::current()) layers->uiEffects().addChild(m_blocker);
    // This handler owns the blocker, whose listener owns the closure. A shared pointer in it would
    // close a cycle, and the destructor that removes the blocker would not run.
    std::weak_ptr<TutorialScreenTapHandler> self = std::static_pointer_cast<TutorialScreenTapHandler>(shared_from_this());
    m_touch = platform::EventListener([self](platform::Event& e) {
        auto handler = self.lock();
        auto* touch = dynamic_cast<platform::TouchEvent*>(&e);
        if (handler && touch && touch->getTouch(handler->m_blocker.get(), platform::TouchPhase::Ended)) handler->close();
    });
    m_blocker->addEventListener(platform::DisplayEvent::TOUCH, m_touch);
    return true;
}

bool TutorialScreenTapHandler::onTimeEvent(const ViewEvent& event) {
    const auto& e = static_cast<const TutorialTimeEvent&>(event);
    // The comparison is strict: at 3, a report of exactly 3 is passed over. If either time is NaN
    // the test fails too, which leaves the tap as the way to close.
    if (e.tutorial() != ownerId() || !(e.tutorialTime() > m_tutorialTime)) return false;
    close();
    return true;
}

void TutorialScreenTapHandler::close() {
    auto tutorial = owner();
    // A tap that comes before the screen is opened is dropped without setting m_closed, so a later
    // one can still close.
    if (m_closed || !tutorial || !tutorial->screen() || !m_blocker || !tutorial->screen()->isOpened()) return;
    // Set before the calls below, so that a close() they might cause returns at once.
    m_closed = true;
    if (GameView* view = GameView::current()) {
        if (tutorial->id() == TutorialManager::MINIMAP_TUTORIAL_FIRST) {
            if (MinimapScreen* minimap = view->minimapScreen()) minimap->loadAndNextTutorial();
        } else if (tutorial->id() == TutorialManager::MINIMAP_TUTORIAL_SECOND) {
            if (InitializationManager* init = view->initializer()) init->initAnimation();
        }
    }
    removeBlocker();
    fire();
}

// A second call finds m_blocker empty and returns, so both close() and the destructor can use it.
void TutorialScreenTapHandler::removeBlocker() {
    if (!m_blocker) return;
    if (m_touch) m_blocker->removeEventListener(platform::DisplayEvent::TOUCH, m_touch);
    m_touch = {};
    m_blocker->removeFromParent();
    m_blocker.reset();
}

} // namespace zarrow
