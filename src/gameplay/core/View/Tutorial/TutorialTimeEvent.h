#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

// The displayed tutorial's time report: seconds since its display, in steps of 1/12.
class TutorialTimeEvent : public ViewEvent {
public:
    static inline const std::string TUTORIAL_TIME_EVENT = "tutorial.time";
    TutorialTimeEvent(std::string tutorial, double tutorialTime)
        : ViewEvent(TUTORIAL_TIME_EVENT), m_tutorial(std::move(tutorial)), m_tutorialTime(tutorialTime) {}
    const std::string& tutorial() const { return m_tutorial; }
    double tutorialTime() const { return m_tutorialTime; }

private:
    std::string m_tutorial;
    double m_tutorialTime;
};

} // namespace zarrow
