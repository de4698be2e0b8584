#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "bombCreated": a bomb of `bombType` made while no tutorial shows; sets the tutorial's variables first.
class TutorialBombCreatedHandler : public TutorialTriggerHandler {
public:
    TutorialBombCreatedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, std::string bombType);
    void registerListeners() override;
    bool onBombCreated(const ViewEvent& event);

private:
    std::string m_bombType;
};

} // namespace zarrow
