#pragma once

#include "gameplay/core/View/UI/HUD/BoosterWidget.h"

namespace zarrow {

// The slot whose tap arms the colour machine: the controller fires it on the next tap on a piece.
class PavinaBoosterWidget : public BoosterWidget {
public:
    PavinaBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts);
    static void prepareMachine();
};

} // namespace zarrow
