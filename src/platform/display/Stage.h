#pragma once

#include "platform/display/Container.h"
#include "platform/display/Touch.h"

#include <cstdint>
#include <vector>

namespace zarrow::platform {

// The root of the drawn tree, in design units: (0, 0) to (stageWidth, stageHeight). Touches come in here in stage
// coordinates; where no content takes a touch, the stage itself is its target.
class Stage : public Container {
public:
    // Taps closer than these in time (seconds) and distance (stage units) count up tapCount.
    static constexpr double MULTITAP_TIME = 0.3;
    static constexpr double MULTITAP_DISTANCE = 25;

    Stage(double width, double height, uint32_t color = 0x000000);

    double stageWidth() const { return m_width; }
    double stageHeight() const { return m_height; }
    void setStageWidth(double w);
    void setStageHeight(double h);
    // 0xRRGGBB behind everything.
    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb);

    DisplayObject* hitTest(const Point& local) override;
    Rectangle getBounds(const DisplayObject* targetSpace) const override;

    // One input sample. timestamp is in seconds; a negative one reads the runtime's timer.
    void handleTouch(int32_t id, TouchPhase phase, double x, double y, double timestamp = -1);
    const std::vector<Touch>& touches() const { return m_touches; }
    // The mouse wheel turned at a stage point: a WheelEvent to the object there (the stage where nothing is).
    void handleWheel(double x, double y, double steps);
    // Forgets every touch (the window lost the pointer).
    void cancelTouches();

    // The display frame: ENTER_FRAME to the stage and to everything on it that listens. Objects that listen are
    // stepped every frame, so while there are any the frame loop does not rest.
    void advanceTime(double passedSeconds);

private:
    std::shared_ptr<DisplayObject> targetAt(double x, double y);
    void dispatchTouches(const std::vector<std::shared_ptr<DisplayObject>>& targets);

    double m_width;
    double m_height;
    uint32_t m_color;
    std::vector<Touch> m_touches;
    // The last tap, for counting taps.
    double m_lastTapTime = -1;
    double m_lastTapX = 0, m_lastTapY = 0;
    int32_t m_lastTapCount = 0;
};

} // namespace zarrow::platform
