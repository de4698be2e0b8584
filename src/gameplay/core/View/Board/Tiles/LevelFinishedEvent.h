#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

// The level's end sequence has begun.
class LevelFinishedEvent : public ViewEvent {
public:
    static inline const std::string LEVEL_FINISHED_EVENT = "levelFinished";
    LevelFinishedEvent() : ViewEvent(LEVEL_FINISHED_EVENT) {}
};

} // namespace zarrow
