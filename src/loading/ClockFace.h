#pragma once

#include <memory>
#include <string>

namespace zarrow::platform {
class DisplayObject;
}

namespace zarrow {

// The loading clock of a layout: the shadow's right half ("clock1") and left half ("clock3") turn over the lit face,
// an overlay ("clock5") lights the right half from half a turn on, and the hand ("Handle") sweeps from twelve. The
// loading screen and the in-screen indicator draw progress with it.
class ClockFace {
public:

    // Finds the parts and sets their pivots so each turns about the face's centre; the hand turns about
    // (handPivotX, handPivotY) of its picture. A missing part is left out.
    template <typename Find>
    void setUp(Find find, double handPivotX, double handPivotY) {
        m_clock1 = find("clock1");
        m_clock2 = find("clock2");
        m_clock3 = find("clock3");
        m_clock5 = find("clock5");
        m_handle = find("Handle");
        pivot(handPivotX, handPivotY);
    }
    // p is a fraction of one turn.
    void draw(double p) const;

    const std::shared_ptr<platform::DisplayObject>& clock2() const { return m_clock2; }
    const std::shared_ptr<platform::DisplayObject>& clock5() const { return m_clock5; }

private:
    void pivot(double handPivotX, double handPivotY);

    std::shared_ptr<platform::DisplayObject> m_clock1, m_clock2, m_clock3, m_clock5, m_handle;
};

} // namespace zarrow
