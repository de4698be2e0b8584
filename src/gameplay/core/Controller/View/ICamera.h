#pragma once

#include "gameplay/core/Model/IBoundsDetector.h"

#include <cstdint>
#include <vector>

namespace zarrow {

class Trigger;
class Waypoint;

// The running level's camera as the controller sees it; it is also the model's processing window.
class ICamera : public IBoundsDetector {
public:
    // Rows before columns; the camera starts at the first waypoint.
    virtual void init(int32_t rows, int32_t columns, const std::vector<Waypoint>& waypoints,
                      const std::vector<Trigger>& triggers) = 0;
    virtual bool isMoving() = 0;
    virtual bool onLastWaypoint() = 0;
    // Seconds since the camera last moved.
    virtual double cameraStillTime() = 0;
    // The trigger areas over the cell may send the camera on.
    virtual void checkTriggers(int32_t row, int32_t column) = 0;
};

} // namespace zarrow
