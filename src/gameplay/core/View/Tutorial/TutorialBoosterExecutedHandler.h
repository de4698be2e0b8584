#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "boosterExecuted": the booster `boosterType` was used during its "_select" tutorial.
class TutorialBoosterExecutedHandler : public TutorialTriggerHandler {
public:
    TutorialBoosterExecutedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, std::string boosterType);
    void registerListeners() override;
    bool onBoosterExecuted(const ViewEvent& event);

private:
    std::string m_boosterType;
};

} // namespace zarrow
