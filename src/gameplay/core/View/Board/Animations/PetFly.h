#pragma once

#include "gameplay/core/View/Board/Animation.h"

namespace zarrow {

// A freed pet flies to the pets widget: at its first step a copy of the pet starts its flight on the in-game UI
// layer (2 s, fading over its last 0.3 s, "AnimalFly" after 0.5 s) and the animation ends.
class PetFly : public Animation {
public:
    static constexpr double FLIGHT = 2;
    static constexpr double FADE = 0.3;
    static constexpr double SOUND_DELAY = 0.5;

    PetFly(Piece* piece, int32_t batchType);
    const char* className() const override { return "PetFly"; }

protected:
    bool updateImpl() override;

private:
    double m_targetX = 0;
    double m_targetY = 0;
};

} // namespace zarrow
