#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

// The HUD slides in; the first level-map tutorial may show.
class TutorialMiniMapFirstEvent : public ViewEvent {
public:
    static inline const std::string TYPE = "tutorial.minimap.first";
    TutorialMiniMapFirstEvent() : ViewEvent(TYPE) {}
};

} // namespace zarrow
