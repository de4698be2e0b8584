/*
 * Turns a hide trigger into a call on its tutorial, held weakly so that the callback neither keeps
 * the tutorial alive nor acts once it is gone.
 */
#include "gameplay/core/View/Tutorial/TutorialHider.h"

#include "gameplay/core/View/Tutorial/Tutorial.h"

namespace zarrow {

TutorialHider::TutorialHider(const platform::XmlElement& hideTrigger, std::weak_ptr<Tutorial> tutorial)
    : m_transitions(hideTrigger.attribute("transitions") == "true"), m_tutorial(std::move(tutorial)) {}

void TutorialHider::hide() {
    if (auto tutorial = m_tutorial.lock()) tutorial->hide(m_transitions);
}

} // namespace zarrow
