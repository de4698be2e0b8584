#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "score": the star goal numbered `scoreHandle` has been reached.
class TutorialScoreHandler : public TutorialTriggerHandler {
public:
    TutorialScoreHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double scoreHandle);
    void registerListeners() override;
    bool onScoreEvent(const ViewEvent& event);

private:
    double m_scoreHandle;
};

} // namespace zarrow
