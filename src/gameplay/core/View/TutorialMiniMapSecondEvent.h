#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

// The level map opened for the tutorial has closed.
class TutorialMiniMapSecondEvent : public ViewEvent {
public:
    static inline const std::string TYPE = "tutorial.minimap.second";
    TutorialMiniMapSecondEvent() : ViewEvent(TYPE) {}
};

} // namespace zarrow
