/*
 * Carries the id of the tutorial that opened, held as its own copy, so listeners on the shared hub
 * can tell which tutorial the event is about.
 */
#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

// A tutorial's companion has opened.
class TutorialOpenedEvent : public ViewEvent {
public:
    static inline const std::string TUTORIAL_OPENED_EVENT = "tutorial.opened";
    explicit TutorialOpenedEvent(std::string tutorial) : ViewEvent(TUTORIAL_OPENED_EVENT), m_tutorial(std::move(tutorial)) {}
    const std::string& tutorial() const { return m_tutorial; }

private:
    std::string m_tutorial;
};

} // namespace zarrow
