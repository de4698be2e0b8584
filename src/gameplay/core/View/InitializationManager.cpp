/*
 * Steps the start animations one after another through deferred processes, and starts the HUD
 * intro once the board reports itself introduced. initAnimation schedules the first step;
 * updateAnimations then reschedules itself until it finds the queue empty.
 */
#include "gameplay/core/View/InitializationManager.h"

#include "Constants.h"
#include "foundation/Time.h"
#include "gameplay/core/View/Board/BoardPiecesIntroduced.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"

namespace zarrow {

InitializationManager::InitializationManager(std::vector<std::shared_ptr<InitializationAnimation>> animations)
    : m_queue(animations.begin(), animations.end()) {
    if (EventHub* hub = EventHub::current())
        m_introduced = hub->addSingleCallEventListener(BoardPiecesIntroduced::BOARD_INTRODUCED, [](const ViewEvent&) {
            GameView* view = GameView::current();
            if (view && view->gui()) view->gui()->hud().intro();
            return false;
        });
}

InitializationManager::~InitializationManager() {
    *m_alive = false;
    if (EventHub* hub = EventHub::current()) hub->removeSingleCallEventListener(BoardPiecesIntroduced::BOARD_INTRODUCED, m_introduced);
}

void InitializationManager::initAnimation() {
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_alive] {
        if (*alive) updateAnimations();
    });
}

void InitializationManager::updateAnimations() {
    // The chain ends here, one step after the last pop: a single animation that answers false at
    // once still takes two calls.
    if (m_queue.empty()) return;
    std::shared_ptr<InitializationAnimation> head = m_queue.front();
    // update may run code that changes the queue, so the head is popped only while it is still the
    // same object.
    if (!head->update() && !m_queue.empty() && m_queue.front() == head) {
        // A started animation plays on after its last step; it goes with the level.
        m_started.push_back(head);
        m_queue.pop_front();
    }
    Time::i().deferredProcesses().addProcess(Constants::FACTOR_24, [this, alive = m_alive] {
        if (*alive) updateAnimations();
    });
}

} // namespace zarrow
