#pragma once

#include "platform/display/Image.h"

#include <memory>

namespace zarrow {

// A bubble image that pulses between 0.9 and 1.1 of its size at its own phase, in steps a few times a second that
// every bubble takes on the same frame.
class BubbleTileIdleAnimation : public platform::Image {
public:
    // The phase is drawn from the runtime's random generator, in [0, π).
    explicit BubbleTileIdleAnimation(std::shared_ptr<platform::Texture> texture);
    // Scale 1 + 0.1 × sin(frame clock's total time + phase).
    void scaleBubble();
    double shift() const { return m_shift; }

private:
    double m_shift;
};

} // namespace zarrow
