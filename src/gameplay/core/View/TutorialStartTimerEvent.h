#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

// Play has started: level-time tutorials count from here.
class TutorialStartTimerEvent : public ViewEvent {
public:
    static inline const std::string TYPE = "tutorial.start.timer";
    TutorialStartTimerEvent() : ViewEvent(TYPE) {}
};

} // namespace zarrow
