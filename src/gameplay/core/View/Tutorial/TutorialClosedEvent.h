#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

// A tutorial has finished hiding (and, unless it shows repeatedly, has been recorded as shown).
class TutorialClosedEvent : public ViewEvent {
public:
    static inline const std::string TUTORIAL_CLOSED_EVENT = "tutorial.closed";
    explicit TutorialClosedEvent(std::string tutorial) : ViewEvent(TUTORIAL_CLOSED_EVENT), m_tutorial(std::move(tutorial)) {}
    const std::string& tutorial() const { return m_tutorial; }

private:
    std::string m_tutorial;
};

} // namespace zarrow
