#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"

#include <string>

namespace zarrow {

// "time": the start of play shows the tutorial after `levelTime`; without it, also a time report of its own tutorial past
// `tutorialTime`. The start-timer listener stays for the whole level.
class TutorialTimeHandler : public TutorialTriggerHandler {
public:
    TutorialTimeHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double levelTime, double tutorialTime);
    void registerListeners() override;
    bool onStartTimer(const ViewEvent& event);
    bool onTimeEvent(const ViewEvent& event);

private:
    double m_levelTime;
    double m_tutorialTime;
};

} // namespace zarrow
