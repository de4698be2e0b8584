/*
 * Turns mastery and earned stars into the dial's angle, which runs from -180 down to -375, so
 * further along means a smaller number.
 */
#include "gameplay/core/View/UI/HUD/MasteryBarAnimation.h"

#include "platform/core/RuntimeRandom.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace zarrow {

namespace {
struct Band {
    double further, nearer, nextMark;
};

Band bandOf(double stars) {
    using A = MasteryBarAnimation;
    if (stars == 0) return {A::FIRST_STAR + A::MARGIN, A::BASE_STAR, A::FIRST_STAR};
    if (stars == 1) return {A::SECOND_STAR + A::MARGIN, A::FIRST_STAR, A::SECOND_STAR};
    if (stars == 2) return {A::THIRD_STAR + A::MARGIN, A::SECOND_STAR, A::THIRD_STAR};
    if (stars == 3) return {A::MAX_STAR + A::MARGIN, A::THIRD_STAR, A::MAX_STAR};
    std::string count = stars == static_cast<int64_t>(stars) ? std::to_string(static_cast<int64_t>(stars)) : std::to_string(stars);
    throw std::invalid_argument("Unexpected number of stars: " + count);
}
} // namespace

double MasteryBarAnimation::update(double mastery, double stars) {
    // A lower mastery than the last accepted one changes nothing and returns before the star count
    // is checked.
    if (mastery < m_mastery) return m_rotation;
    m_mastery = mastery;
    double a = (MAX_STAR - BASE_STAR) * mastery + BASE_STAR;
    const Band band = bandOf(stars);
    // With no stars, mastery 0.1 gives -199.5. Asked again at the same mastery, a random value of
    // 0.9 gives (-179.55 - 230) / 2, about -204.8, within the band of -227 to -180.
    if (a >= m_rotation) a = (platform::RuntimeRandom::i().random() * a + band.nextMark) / 2;
    m_rotation = std::clamp(a, band.further, band.nearer);
    return m_rotation;
}

} // namespace zarrow
