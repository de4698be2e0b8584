#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "minimapSecond": the tutorial level map has closed; fires `tutorialTime` seconds later (at once when negative), on every such event.
class TutorialMiniMapSecondHandler : public TutorialTriggerHandler {
public:
    TutorialMiniMapSecondHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double tutorialTime);
    void registerListeners() override;
    bool onMinimapExecuted(const ViewEvent& event);

private:
    double m_tutorialTime;
};

} // namespace zarrow
