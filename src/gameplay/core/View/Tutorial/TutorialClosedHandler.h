#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "tutorialClosed": fires when the tutorial named by `openWhenClosed` has closed.
class TutorialClosedHandler : public TutorialTriggerHandler {
public:
    TutorialClosedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, std::string openWhenClosed);
    void registerListeners() override;
    bool onCloseEvent(const ViewEvent& event);

private:
    std::string m_openWhenClosed;
};

} // namespace zarrow
