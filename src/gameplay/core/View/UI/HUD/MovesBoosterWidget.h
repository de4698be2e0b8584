#pragma once

#include "gameplay/core/View/UI/HUD/BoosterWidget.h"

namespace zarrow {

// The slot whose tap adds 10 moves through a queued instruction.
class MovesBoosterWidget : public BoosterWidget {
public:
    MovesBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts);
    static void activateExtraMoves();
};

} // namespace zarrow
