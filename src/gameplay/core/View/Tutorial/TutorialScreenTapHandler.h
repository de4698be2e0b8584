#pragma once

#include "gameplay/core/View/Tutorial/TutorialTriggerHandler.h"
#include "platform/core/EventListener.h"

#include <memory>
#include <string>

namespace zarrow {

class ScreenBlocker;

// "screenTap": once its own tutorial has opened, an invisible blocker over everything takes the next tap; a time
// report of the tutorial past `tutorialTime` closes it too. It closes once, and only while the companion is open.
class TutorialScreenTapHandler : public TutorialTriggerHandler {
public:
    TutorialScreenTapHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double tutorialTime);
    ~TutorialScreenTapHandler() override;
    void registerListeners() override;
    bool onOpened(const ViewEvent& event);
    bool onTimeEvent(const ViewEvent& event);
    const std::shared_ptr<ScreenBlocker>& blocker() const { return m_blocker; }

private:
    void close();
    void removeBlocker();

    double m_tutorialTime;
    bool m_closed = false;
    std::shared_ptr<ScreenBlocker> m_blocker;
    platform::EventListener m_touch;
};

} // namespace zarrow
