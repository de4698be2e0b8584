/*
 * Keeps one map region's rectangle and shows its state through the clip's opacity: 1 highlighted,
 * 0.75 pushed, 0 dark, which is also the start. Without a clip, or after dispose, the state calls
 * do nothing while contains and distance still answer.
 */
#include "ui/Map/CountryHighlight.h"

#include "platform/display/DisplayObject.h"

#include <cmath>

namespace zarrow {

CountryHighlight::CountryHighlight(std::shared_ptr<platform::DisplayObject> clip, double x, double y, double width,
                                   double height)
    : m_clip(std::move(clip)), m_topLeft(x, y), m_bottomRight(x + width, y + height),
      m_center(x + width / 2, y + height / 2) {
    if (m_clip) m_clip->setAlpha(0);
}

void CountryHighlight::highlight() {
    if (m_clip) m_clip->setAlpha(1);
}
void CountryHighlight::push() {
    if (m_clip) m_clip->setAlpha(0.75);
}
void CountryHighlight::darken() {
    if (m_clip) m_clip->setAlpha(0);
}

bool CountryHighlight::contains(const platform::Point& p) const {
    return m_topLeft.x <= p.x && p.x <= m_bottomRight.x && m_topLeft.y <= p.y && p.y <= m_bottomRight.y;
}

// Measured from the centre, so a point inside the rectangle also has a distance above 0 unless it
// is the centre itself.
double CountryHighlight::distance(const platform::Point& p) const { return (p - m_center).length(); }

void CountryHighlight::dispose() { m_clip.reset(); }

} // namespace zarrow
