#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <string>

namespace zarrow {

class BoosterType;

// A booster was used while its own "_select" tutorial showed.
class TutorialBoosterExecutedEvent : public ViewEvent {
public:
    static inline const std::string TUTORIAL_BOOSTER_EXECUTED = "tutorial.booster.executed";
    explicit TutorialBoosterExecutedEvent(const BoosterType& boosterType)
        : ViewEvent(TUTORIAL_BOOSTER_EXECUTED), m_boosterType(&boosterType) {}
    const BoosterType& boosterType() const { return *m_boosterType; }

private:
    const BoosterType* m_boosterType;
};

} // namespace zarrow
