#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// The gauge that turns as the next life approaches: from the heart count's base angle, down by its sweep.
class HeartsBar {
public:
    explicit HeartsBar(std::shared_ptr<platform::DisplayObject> sprite);

    // Degrees.
    static double getBaseRotation(int32_t hearts);
    static double getHeartDuration(int32_t hearts);
    // Degrees the gauge stands at for this progress (seconds) of an interval (seconds).
    static double angleFor(int32_t hearts, int32_t progress, int32_t interval);

    void update(int32_t hearts, int32_t progress, int32_t interval);

    const std::shared_ptr<platform::DisplayObject>& sprite() const { return m_sprite; }
    int32_t posX() const { return m_posX; }
    int32_t posY() const { return m_posY; }

private:
    std::shared_ptr<platform::DisplayObject> m_sprite;
    int32_t m_posX = 0;
    int32_t m_posY = 0;
};

} // namespace zarrow
