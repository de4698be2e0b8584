#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "flowReach": the magic flow floods a tile of column `gridX` and row `gridY` (each only where given).
class TutorialFlowReachHandler : public TutorialTriggerHandler {
public:
    TutorialFlowReachHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double gridX, double gridY);
    void registerListeners() override;
    bool onFlowEvent(const ViewEvent& event);

private:
    double m_gridX;
    double m_gridY;
};

} // namespace zarrow
