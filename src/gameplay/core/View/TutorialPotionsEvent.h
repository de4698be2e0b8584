#pragma once

#include "gameplay/core/View/TutorialValueEvent.h"

namespace zarrow {

// A potion bottle has reached the goal widget; the value counts the bottles so far.
class TutorialPotionsEvent : public TutorialValueEvent {
public:
    static inline const std::string TYPE = "tutorial.potions";
    explicit TutorialPotionsEvent(int32_t potions) : TutorialValueEvent(TYPE, potions) {}
};

} // namespace zarrow
