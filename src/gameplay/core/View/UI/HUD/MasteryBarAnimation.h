#pragma once

#include <cstdint>

namespace zarrow {

// The mastery dial's angle in degrees: proportional to the mastery, nudged towards the next star's mark when the
// proportional angle is not further along, and always clamped into the band of the stars earned.
class MasteryBarAnimation {
public:
    static constexpr double BASE_STAR = -180;
    static constexpr double FIRST_STAR = -230;
    static constexpr double SECOND_STAR = -300;
    static constexpr double THIRD_STAR = -340;
    static constexpr double MAX_STAR = -375;
    static constexpr double MARGIN = 3;

    double update(double mastery, double stars);
    double rotation() const { return m_rotation; }

private:
    double m_mastery = 0;
    double m_rotation = 0;
};

} // namespace zarrow
