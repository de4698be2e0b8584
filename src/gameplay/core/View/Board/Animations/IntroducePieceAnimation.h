#pragma once

#include "gameplay/core/View/Board/Animation.h"

#include <cstdint>

namespace zarrow {

// The level intro of one piece: it waits its group times the group delay, then fades in; tells the board intro
// when it is fully shown.
class IntroducePieceAnimation : public Animation {
public:
    static constexpr double DEFAULT_GROUP_DELAY = 0.3;
    static constexpr double DEFAULT_FADE_SPEED = 1;

    IntroducePieceAnimation(Piece* piece, int32_t group);
    const char* className() const override { return "IntroducePieceAnimation"; }

    // (group delay s, fade-in time s): the fade speed becomes 1 / fade-in time.
    static void init(double groupDelay, double fadeInTime);
    static double groupDelay();
    static double fadeSpeed();

protected:
    bool updateImpl() override;

private:
    double m_delay;
    double m_alpha = 0;
    bool m_advised = false;
};

} // namespace zarrow
