#pragma once

#include "gameplay/core/View/UI/HUD/BoosterWidget.h"

namespace zarrow {

// The slot whose tap adds 30 seconds through a queued instruction.
class TimeBoosterWidget : public BoosterWidget {
public:
    TimeBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts);
    static void activateExtraTime();
};

} // namespace zarrow
