/*
 * Links a display trigger to the manager's queue: when the trigger fires, the tutorial is marked
 * as queued, a companion screen is looked up if one is to be taken over, and both go to
 * queueTutorial.
 */
#include "gameplay/core/View/Tutorial/TutorialPresenter.h"

#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/Tutorial/TutorialScreen.h"

namespace zarrow {

TutorialPresenter::TutorialPresenter(const platform::XmlElement& displayTrigger, std::weak_ptr<Tutorial> tutorial,
                                     TutorialManager& manager)
    : m_transitionsFrom(displayTrigger.attribute("transitionsFrom")), m_tutorial(std::move(tutorial)), m_manager(manager) {}

void TutorialPresenter::present() {
    // The weak pointer lets the tutorial go away before its trigger fires; nothing is queued then.
    auto tutorial = m_tutorial.lock();
    // A display trigger that fires again queues nothing more.
    if (!tutorial || !tutorial->markQueued()) return;
    std::shared_ptr<TutorialScreen> screen;
    if (!m_transitionsFrom.empty()) screen = m_manager.consumeTransitionTutorial(m_transitionsFrom);
    m_manager.queueTutorial(tutorial, screen);
}

} // namespace zarrow
