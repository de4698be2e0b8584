#pragma once

#include "gameplay/core/View/TutorialValueEvent.h"

namespace zarrow {

// A star of the score goal has reached its container.
class TutorialScoreEvent : public TutorialValueEvent {
public:
    static inline const std::string TYPE = "tutorial.score";
    explicit TutorialScoreEvent(int32_t star) : TutorialValueEvent(TYPE, star) {}
};

} // namespace zarrow
