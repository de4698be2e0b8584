#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "minimapFirst": the HUD intro begins; fires `tutorialTime` seconds later (at once when negative), on every such event.
class TutorialMiniMapFirstHandler : public TutorialTriggerHandler {
public:
    TutorialMiniMapFirstHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double tutorialTime);
    void registerListeners() override;
    bool onMinimapExecuted(const ViewEvent& event);

private:
    double m_tutorialTime;
};

} // namespace zarrow
