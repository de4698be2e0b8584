#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "levelFinished": the end animation of the level has begun.
class TutorialLevelFinishedHandler : public TutorialTriggerHandler {
public:
    TutorialLevelFinishedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback);
    void registerListeners() override;
    bool onLevelFinished(const ViewEvent& event);
};

} // namespace zarrow
