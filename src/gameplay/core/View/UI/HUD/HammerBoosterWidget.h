#pragma once

#include "gameplay/core/View/UI/HUD/BoosterWidget.h"

namespace zarrow {

// The slot whose tap arms the hammer: the controller strikes on the next valid tap on the board.
class HammerBoosterWidget : public BoosterWidget {
public:
    HammerBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts);
    static void prepareHammer();
};

} // namespace zarrow
