#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

// The score mode's goal stars in the top bar.
class IScoreGameModeView {
public:
    virtual ~IScoreGameModeView() = default;
    virtual void enable(int32_t goals) = 0;
    virtual void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars,
                                     const std::string& condition) = 0;
};

// The potions mode's potion slots.
class IPotionsGameModeView {
public:
    virtual ~IPotionsGameModeView() = default;
    virtual void enable(int32_t potions) = 0;
    virtual void displayWinAnimation(int32_t baseScore, int32_t comboScore, int32_t stars, int32_t left,
                                     int32_t cleared, const std::string& condition) = 0;
};

// The pets widget in the HUD's top bar.
class IExtraModeWidget {
public:
    virtual ~IExtraModeWidget() = default;
    virtual void enable(int32_t goal) = 0;
    // The n-th pet (from 1) is free.
    virtual void petRescued(int32_t n) = 0;
    virtual void endGame() = 0;
    // The screen position of the widget's prize holder.
    virtual double x() = 0;
    virtual double y() = 0;
};

} // namespace zarrow
