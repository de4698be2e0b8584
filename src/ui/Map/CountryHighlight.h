#pragma once

#include "platform/display/Point.h"

#include <memory>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// One touchable region of the highlight layer: its clip and its rectangle in the 760 x 580 base space.
class CountryHighlight {
public:
    CountryHighlight(std::shared_ptr<platform::DisplayObject> clip, double x, double y, double width, double height);

    void highlight();
    void push();
    void darken();
    // Edges included.
    bool contains(const platform::Point& point) const;
    double distance(const platform::Point& point) const;
    platform::Point center() const { return m_center; }
    const std::shared_ptr<platform::DisplayObject>& clip() const { return m_clip; }
    platform::Point topLeft() const { return m_topLeft; }
    platform::Point bottomRight() const { return m_bottomRight; }
    void dispose();

private:
    std::shared_ptr<platform::DisplayObject> m_clip;
    platform::Point m_topLeft;
    platform::Point m_bottomRight;
    platform::Point m_center;
};

} // namespace zarrow
