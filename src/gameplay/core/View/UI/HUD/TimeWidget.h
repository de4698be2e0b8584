#pragma once

#include "platform/display/Container.h"

#include <cstdint>
#include <memory>

namespace zarrow {

// The clock of a time level in the HUD's top bar: a wedge that fills and a hand that turns once over the level's
// time, green to yellow to red (recoloured every SKIP_FRAMES calls), and the tense music under the threshold.
class TimeWidget {
public:
    static constexpr int32_t SKIP_FRAMES = 20;

    explicit TimeWidget(platform::Container& root);

    void hide();
    void setTime(int32_t seconds);
    int32_t time() const { return m_time; }
    bool tense() const { return m_tense; }
    // The wedge colour last applied, 0xRRGGBB; -1 before the first colouring.
    int64_t color() const { return m_color; }
    void dispose();

    // The colour at a share of the time left.
    static uint32_t colorAt(double progress);

private:
    std::shared_ptr<platform::DisplayObject> m_cover, m_left, m_right, m_hand, m_radialLeft, m_radialRight;
    int32_t m_time = 0;
    int32_t m_timeWarning = 0;
    int32_t m_timeLimit = 0;
    double m_progress = 1;
    int32_t m_frameSkip = 0;
    bool m_disabled = false;
    bool m_tense = false;
    int64_t m_color = -1;
};

} // namespace zarrow
