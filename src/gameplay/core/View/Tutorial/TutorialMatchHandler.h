#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "swap": the first match while its own tutorial is open fires it `waitBeforeHandle` seconds later.
class TutorialMatchHandler : public TutorialTriggerHandler {
public:
    TutorialMatchHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double waitBeforeHandle);
    void registerListeners() override;
    bool onMatchEvent(const ViewEvent& event);

private:
    double m_wait;
};

} // namespace zarrow
