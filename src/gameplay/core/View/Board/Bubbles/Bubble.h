#pragma once

#include "platform/display/Container.h"
#include "platform/display/Point.h"

#include <memory>

namespace zarrow::platform {
class MovieClip;
}

namespace zarrow {

// A bubble sent by a wand star: its spawn clip plays at the star, then it flies to its target in 3 s with two
// waves of 10 px up and down, ending exactly on the target.
class Bubble : public platform::Container {
public:
    static constexpr double LIFE = 3;
    static constexpr double PERIODS = 4;
    static constexpr double AMPLITUDE = 10;

    // Board pixels.
    Bubble(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    ~Bubble() override;

    void update(double dt);
    // Takes the flying clip off the bubble and the scheduler.
    void destroy();
    bool done() const { return m_done; }
    bool spawning() const { return m_spawning; }
    const platform::Point& to() const { return m_to; }
    const std::shared_ptr<platform::MovieClip>& spawnClip() const { return m_spawnClip; }
    const std::shared_ptr<platform::MovieClip>& flyingClip() const { return m_flyingClip; }

private:
    void startFlying();

    bool m_done = false;
    bool m_spawning = true;
    double m_elapsed = 0;
    platform::Point m_from, m_to;
    std::shared_ptr<platform::MovieClip> m_spawnClip;
    std::shared_ptr<platform::MovieClip> m_flyingClip;
};

} // namespace zarrow
