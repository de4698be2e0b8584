#pragma once

#include "platform/core/EventListener.h"

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Container;
class DisplayObject;
class Image;
class Quad;
} // namespace zarrow::platform

namespace zarrow {

class PipeType;
class ScrollImage;

// One pipe on its cell: the magic seen through the liquid's window, the ground, and the pipe art that turns; a tap
// on it goes to the pipe puzzle.
class PipeView {
public:
    static constexpr double FILLER_SIZE = 46;

    PipeView(int32_t id, const PipeType& type, int32_t rotation, double left, double top, int32_t column, int32_t row);
    ~PipeView();

    int32_t id() const { return m_id; }
    double rotation() const { return m_rotation; }
    bool filled() const { return m_filled; }
    bool gearsSpinning() const { return m_gearsSpinning; }
    const std::shared_ptr<platform::Container>& content() const { return m_content; }
    const std::shared_ptr<platform::Quad>& touchArea() const { return m_touchArea; }
    const std::shared_ptr<ScrollImage>& filler() const { return m_filler; }

    void rotate(double degrees);
    void fill(double level);
    void disable() {}
    void enable() {}

private:
    int32_t m_id;
    const PipeType& m_type;
    int32_t m_column, m_row;
    double m_rotation = 0;
    bool m_filled = false;
    bool m_hole = false;
    bool m_gearsSpinning = false;
    std::shared_ptr<platform::Container> m_content, m_pipe, m_bigGear, m_smallGear;
    std::shared_ptr<ScrollImage> m_filler;
    std::shared_ptr<platform::Quad> m_touchArea;
    platform::EventListener m_touch;
};

} // namespace zarrow
